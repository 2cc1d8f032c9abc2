#pragma once

#include "quiz/domain/quiz_engine_services.h"
#include "quiz/domain/quiz_state.h"

#include <QCoroTask>
#include <optional>

namespace tavrimo {

class QuizRouter;

// Writes what answered questions leave in the progress: mistakes, appearances, learned favourites.
class CaptureQuestionStatisticInteractor {
public:
    explicit CaptureQuestionStatisticInteractor(QuizEngineServices services);

    // Writes the answers of `quiz`: an answer counts once however often it is written, its progress
    // and the mark that it is counted being written together.
    QCoro::Task<> call(QuizStateInProgress quiz, QList<ExamQuestion> answers);
    // Writes answers the running `quiz` holds as unwritten, then drops them from it once they are
    // written. A write the disk refuses is kept and tried again (`QuizProgressWrites`); until it
    // succeeds the answers stay unwritten in the saved quiz, so a restart writes them too.
    QCoro::Task<> writeUnwrittenAnswers(QuizStateInProgress quiz, QList<ExamQuestion> answers, QuizRouter &router);
    // Completes once the progress the answers are written into is known sound; fails with its damage
    // otherwise, and nothing is written.
    QCoro::Task<> ensureProgressSound();

private:
    QCoro::Task<> writeAndMarkWritten(QuizStateInProgress quiz, QList<ExamQuestion> answers);
    // The user's favourites when the quiz type marks correctly answered ones learned, else none.
    QCoro::Task<std::optional<QSet<QuestionId>>> favoritesToLearn(const QuizStateInProgress &quiz);

    QuizEngineServices m_services;
};

} // namespace tavrimo
