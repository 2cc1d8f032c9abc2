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

private:
    QuizEngineServices m_services;
};

} // namespace tavrimo
