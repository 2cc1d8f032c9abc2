#include "quiz/domain/capture_question_statistic_interactor.h"

#include "common/async/run_detached.h"
#include "common/reactive/first_value.h"
#include "domain/repositories/user_data/favorites_repository.h"
#include "domain/repositories/user_data/frequencies_repository.h"
#include "domain/repositories/user_data/mistakes_repository.h"
#include "quiz/domain/quiz_progress_writes.h"
#include "quiz/domain/quiz_state_repository.h"

namespace tavrimo {

CaptureQuestionStatisticInteractor::CaptureQuestionStatisticInteractor(QuizEngineServices services)
    : m_services(services)
{
}

QCoro::Task<> CaptureQuestionStatisticInteractor::call(QList<ExamQuestion> questions, QuizType type, CourseId courseId)
{
    QuizEngineServices services = m_services;
    QList<QuestionId> wrong;
    QList<QuestionId> all;
    all.reserve(questions.size());
    for (const ExamQuestion &question : questions) {
        all.append(question.question.id());
        if (!question.isCorrect())
            wrong.append(question.question.id());
    }
    auto addingMistakes = services.mistakes.addQuestionToMistakes(wrong);
    co_await std::move(addingMistakes);
    auto counting = services.frequencies.incrementFrequencyQuestion(all);
    co_await std::move(counting);

    if (!isLearnedFavoriteType(type))
        co_return;
    auto readingFavorites = firstValue(services.favorites.favorites(courseId));
    const QSet<QuestionId> favorites = co_await std::move(readingFavorites);
    QList<QuestionId> learned;
    for (const ExamQuestion &question : questions) {
        if (question.isCorrect() && favorites.contains(question.question.id()))
            learned.append(question.question.id());
    }
    runDetached(services.favorites.markFavoriteQuestionsLearned(learned),
                QStringLiteral("marking favourite questions learned"));
}

QCoro::Task<> CaptureQuestionStatisticInteractor::writeUnwrittenAnswers(QuizStateInProgress quiz,
                                                                        QList<ExamQuestion> answers, QuizRouter &router)
{
    QuizProgressWrites &writes = m_services.progressWrites;
    // A kept write may run after this interactor is gone: it holds a copy, used before its first wait.
    auto writing = [capture = *this, quiz, answers]() mutable { return capture.writeAndMarkWritten(quiz, answers); };
    auto written = writes.write(std::move(writing), "capture of answers", router);
    co_await std::move(written);
}

QCoro::Task<> CaptureQuestionStatisticInteractor::writeAndMarkWritten(QuizStateInProgress quiz,
                                                                      QList<ExamQuestion> answers)
{
    QuizEngineServices services = m_services;
    auto capturing = call(answers, quiz.quizType, quiz.courseId);
    co_await std::move(capturing);

    const QuizState current = services.quizState.currentState();
    if (!isSameQuiz(current, quiz))
        co_return;
    QuizStateInProgress written = std::get<QuizStateInProgress>(current);
    for (const ExamQuestion &answer : answers)
        written = written.withAnswerWritten(answer);
    services.quizState.saveState(std::move(written));
}

} // namespace tavrimo
