#pragma once

#include "quiz/domain/quiz_engine_services.h"
#include "quiz/domain/quiz_state.h"

#include <QCoroTask>

namespace tavrimo {

// Writes what answered questions leave in the progress: mistakes, appearances, learned favourites.
class CaptureQuestionStatisticInteractor {
public:
    explicit CaptureQuestionStatisticInteractor(QuizEngineServices services);

    QCoro::Task<> call(QList<ExamQuestion> questions, QuizType type, CourseId courseId);
    // Writes answers the running `quiz` holds as unwritten, then drops them from it once the write
    // has ended. A failed write is reported, not passed on.
    QCoro::Task<> writeUnwrittenAnswers(QuizStateInProgress quiz, QList<ExamQuestion> answers);

private:
    QuizEngineServices m_services;
};

} // namespace tavrimo
