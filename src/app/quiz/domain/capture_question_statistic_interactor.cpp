/*
 * Carries answers from a quiz into the user's mistakes, question frequencies and learned
 * favourites. `call` reads the favourites, then lets the counted-answers repository choose which
 * answers are still uncounted and run the progress writes for just those. `writeUnwrittenAnswers`
 * wraps that in a repeatable write, after which the answers are dropped from the running quiz's
 * unwritten list. Coroutines here copy the services they need after a wait, because the interactor
 * may be gone by then.
 */
#include "quiz/domain/capture_question_statistic_interactor.h"

#include "common/reactive/first_value.h"
#include "domain/repositories/user_data/counted_answers_repository.h"
#include "domain/repositories/user_data/favorites_repository.h"
#include "domain/repositories/user_data/frequencies_repository.h"
#include "domain/repositories/user_data/mistakes_repository.h"
#include "quiz/domain/quiz_progress_writes.h"
#include "quiz/domain/quiz_state_repository.h"

namespace tavrimo {

namespace {

// An unanswered question is not correct, so it goes to the mistakes as well. With 1 a correct
// favourite, 2 wrong and 3 unanswered, `wrong` is 2 and 3, `all` is 1, 2 and 3, and `learned` is
// 1. Without a `favorites` value the last write is skipped.
QCoro::Task<> writeProgress(QuizEngineServices services, QList<ExamQuestion> answers,
                            std::optional<QSet<QuestionId>> favorites)
{
    if (answers.isEmpty())
        co_return; // all of them were counted already
    QList<QuestionId> wrong;
    QList<QuestionId> all;
    QList<QuestionId> learned;
    all.reserve(answers.size());
    for (const ExamQuestion &answer : answers) {
        const QuestionId id = answer.question.id();
        all.append(id);
        if (!answer.isCorrect())
            wrong.append(id);
        else if (favorites && favorites->contains(id))
            learned.append(id);
    }
    auto addingMistakes = services.mistakes.addQuestionToMistakes(wrong);
    co_await std::move(addingMistakes);
    auto counting = services.frequencies.incrementFrequencyQuestion(all);
    co_await std::move(counting);
    if (!favorites)
        co_return;
    auto learning = services.favorites.markFavoriteQuestionsLearned(learned);
    co_await std::move(learning);
}

// Positions index `answers`: 0 and 2 out of A, B, C give A and C.
QList<ExamQuestion> answersAt(const QList<ExamQuestion> &answers, const QList<qsizetype> &positions)
{
    QList<ExamQuestion> chosen;
    chosen.reserve(positions.size());
    for (const qsizetype position : positions)
        chosen.append(answers.at(position));
    return chosen;
}

// Empty when no quiz is in progress.
QString runningQuizId(const QuizState &current)
{
    const auto *running = std::get_if<QuizStateInProgress>(&current);
    return running ? running->quizId : QString();
}

} // namespace

CaptureQuestionStatisticInteractor::CaptureQuestionStatisticInteractor(QuizEngineServices services)
    : m_services(services)
{
}

QCoro::Task<> CaptureQuestionStatisticInteractor::call(QuizStateInProgress quiz, QList<ExamQuestion> answers)
{
    QuizEngineServices services = m_services;
    // Read before the writes' transaction: a watched read sent from inside it would wait for its end.
    auto readingFavorites = favoritesToLearn(quiz);
    const std::optional<QSet<QuestionId>> favorites = co_await std::move(readingFavorites);

    // Keeps the order of `answers`, because the positions handed to writeUncounted are used to
    // index that list.
    QList<CountedAnswersRepository::Answer> given;
    given.reserve(answers.size());
    for (const ExamQuestion &answer : answers)
        given.append({answer.question.id(), answer.answerId});
    // Captures copies and not `this`, so the callback does not depend on the interactor still
    // existing when it is run.
    auto writeUncounted = [services, answers, favorites](QList<qsizetype> uncounted) {
        return writeProgress(services, answersAt(answers, uncounted), favorites);
    };
    auto counting = services.countedAnswers.countOnce(
        quiz.quizId, given, runningQuizId(services.quizState.currentState()), std::move(writeUncounted));
    co_await std::move(counting);
}

QCoro::Task<std::optional<QSet<QuestionId>>>
CaptureQuestionStatisticInteractor::favoritesToLearn(const QuizStateInProgress &quiz)
{
    if (!isLearnedFavoriteType(quiz.quizType))
        co_return std::nullopt;
    auto reading = firstValue(m_services.favorites.favorites(quiz.courseId));
    const QSet<QuestionId> favorites = co_await std::move(reading);
    co_return favorites;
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

QCoro::Task<> CaptureQuestionStatisticInteractor::ensureProgressSound()
{
    return m_services.countedAnswers.ensureSound();
}

QCoro::Task<> CaptureQuestionStatisticInteractor::writeAndMarkWritten(QuizStateInProgress quiz,
                                                                      QList<ExamQuestion> answers)
{
    // Copied into the coroutine frame: this object may be destroyed during the wait below, so no
    // member may be used after it.
    QuizEngineServices services = m_services;
    auto capturing = call(quiz, answers);
    co_await std::move(capturing);

    // Read afresh after the write, since the user may have answered more meanwhile. Saving the
    // older `quiz` would undo those answers. If another quiz runs by now, or none, there is
    // nothing to mark.
    const QuizState current = services.quizState.currentState();
    if (!isSameQuiz(current, quiz))
        co_return;
    QuizStateInProgress written = std::get<QuizStateInProgress>(current);
    for (const ExamQuestion &answer : answers)
        written = written.withAnswerWritten(answer);
    services.quizState.saveState(std::move(written));
}

} // namespace tavrimo
