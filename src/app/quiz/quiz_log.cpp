/*
 * Defines the logging category lcQuiz, which logging rules address by its string name.
 */
#include "quiz/quiz_log.h"

namespace tavrimo {

Q_LOGGING_CATEGORY(lcQuiz, "tavrimo.quiz")

} // namespace tavrimo
