#pragma once

#include "components/rich_text/open_image.h"
#include "quiz/assembly/quiz_assembly.h"
#include "quiz/domain/quiz_engine_services.h"
#include "quiz/screens/dialogs/quiz_pages.h"

namespace tavrimo {

class QuizPageHolders;

struct QuizScreenServices {
    QuizAssembly assembly;
    QuizEngineServices engine;
    // Where the question image opens full screen.
    OpenImage openImage;
};

// The holders of one quiz page, parented to `parent`.
QuizPageHolders *createQuizPageHolders(const QuizScreenServices &services, QObject *parent);

// The view of the quiz page, compiled ahead while the start-up opens the database (a quiz may be restored).
QUrl quizPageView();

// The quiz page ("/quiz"): the running quiz in the layout of its type. The system back action
// never pops it; it asks the exit confirmation instead.
QuizPageFactory quizScreenPage(QuizScreenServices services);

} // namespace tavrimo
