/*
 * Scores a quiz that has ended, stores its results and leads the user off the quiz page. `call`
 * claims the finish, counts the answers, waits for the progress writes, publishes the finished
 * state, and then shows the dialog and the next page. `callAfterAnswerShown` is the entry after an
 * answer: it stops the timer and pauses before running `call`. The claim in the shared quiz state
 * is what keeps a second finish and late answers out, so it comes before the first wait.
 */
#include "quiz/domain/finish_quiz_interactor.h"

#include "common/async/run_detached.h"
#include "common/reactive/first_value.h"
#include "common/time/timer_source.h"
#include "domain/repositories/user_data/course_user_data_repository.h"
#include "domain/repositories/user_data/mistakes_repository.h"
#include "domain/repositories/user_data/packs_progress_repository.h"
#include "quiz/domain/capture_question_statistic_interactor.h"
#include "quiz/domain/ports/submit_finished_exam_attempt_interactor.h"
#include "quiz/domain/quiz_progress_writes.h"
#include "quiz/domain/quiz_router.h"
#include "quiz/domain/quiz_state_repository.h"
#include "quiz/domain/start_quiz_use_case.h"

namespace tavrimo {

using namespace std::chrono_literals;

namespace {

// Lets the user see the answer's colour before the quiz ends.
constexpr std::chrono::milliseconds kPauseBeforeFinish = 700ms;

// Types other than the two tested here are recorded as basic, so a new exam type needs its own
// test to be told apart.
ExamAttemptType attemptTypeOf(const QuizType &type)
{
    if (is<QuizTypeExamForPassedQuestionPacks>(type))
        return ExamAttemptType::passedCategories;
    if (is<QuizTypeVelmoraExam>(type))
        return ExamAttemptType::velmora;
    return ExamAttemptType::basic;
}

// With a countdown, the time spent is 3600 seconds less what remains: 600 left gives 3000. Without
// one, the measured duration is used, or zero if there is none. The clamp keeps a countdown
// holding more than 3600 seconds from giving a negative duration.
std::chrono::milliseconds examDurationOf(const QuizStateInProgress &state)
{
    std::chrono::milliseconds spent{0};
    if (const auto *timer = std::get_if<QuizTimerHasTimer>(&state.quizTimer))
        spent = 3600s - std::chrono::seconds(timer->seconds);
    else
        spent = state.quizDuration.value_or(0ms);
    return std::max(spent, 0ms);
}

// Correction work that followed a streak exam counts too, so it ends with the same choices as the
// streak exam itself.
bool isStreakQuiz(const QuizType &type)
{
    const auto *correctionWork = std::get_if<QuizTypeCorrectionWork>(&type);
    return is<QuizTypeStreakExam>(type) || (correctionWork && correctionWork->isAfterStreakExam());
}

} // namespace

FinishQuizInteractor::FinishQuizInteractor(QuizEngineServices services,
                                           std::shared_ptr<SubmitFinishedExamAttemptInteractor> submitAttempt,
                                           std::shared_ptr<CaptureQuestionStatisticInteractor> capture,
                                           StartQuizFactory startQuiz, std::shared_ptr<QuizRouter> router)
    : m_services(services),
      m_submitAttempt(std::move(submitAttempt)),
      m_capture(std::move(capture)),
      m_startQuizFactory(std::move(startQuiz)),
      m_router(std::move(router))
{
}

QCoro::Task<> FinishQuizInteractor::call(QList<ExamQuestion> questions, QuizStateInProgress state,
                                         QuizStateFinishedReason reason)
{
    const auto self = shared_from_this();
    // The order matters: a call for a quiz that is no longer running stops at the first test and
    // cannot claim the finish of the quiz that replaced it.
    if (!isSameQuiz(m_services.quizState.currentState(), state) || !m_services.quizState.claimFinish())
        co_return;

    QList<ExamQuestion> counted;
    // An exam counts unanswered questions as wrong; other quizzes leave them out. With 20
    // questions, 15 answered and 12 of those correct, an exam gets 12 of 20 and 8 wrong, another
    // quiz 12 of 15 and 3 wrong.
    const bool countUnanswered = isExamType(state.quizType);
    for (const ExamQuestion &question : questions) {
        if (countUnanswered || question.isAnswered())
            counted.append(question);
    }
    int correctCount = 0;
    QSet<QuestionId> wrongIds;
    for (const ExamQuestion &question : counted) {
        if (question.isCorrect())
            ++correctCount;
        else
            wrongIds.insert(question.question.id());
    }
    // Can be 0 outside exams, when nothing was answered.
    const int questionsCount = int(counted.size());
    const int percent = percentOf(correctCount, questionsCount);

    auto readingCourse = firstValue(m_services.courseUserData.defaultCourseId());
    const std::optional<CourseId> courseId = co_await std::move(readingCourse);
    if (!courseId)
        co_return;

    auto writing = writeProgress(*courseId, state, counted, correctCount, percent);
    co_await std::move(writing);

    // Published only after the progress writes have been awaited. Until then the quiz is still in
    // progress with its finish claimed, which makes AnswerQuestionUseCase ignore answers. Once it
    // is finished, CloseQuizUseCase leaves the results on screen.
    m_services.quizState.saveState(QuizStateFinished{state.quizType, correctCount, questionsCount, percent, wrongIds,
                                                     state.quizTimer, state.quizDuration.value_or(0ms), counted});

    auto endDialog = m_router->showEndQuizDialog(state.quizType, reason);
    co_await std::move(endDialog);
    auto leaving = leaveQuizPage(state.quizType, wrongIds);
    co_await std::move(leaving);
}

QCoro::Task<> FinishQuizInteractor::callAfterAnswerShown(QuizStateInProgress state, QuizStateFinishedReason reason)
{
    const auto self = shared_from_this();
    // Stopped before the pause, or the time could run out during it and end the quiz for a
    // different reason.
    m_services.quizState.cancelTimer();
    auto pause = m_services.timers.sleep(kPauseBeforeFinish);
    co_await std::move(pause);
    // Detached, so whoever recorded the answer does not wait for the dialogs. If the quiz was
    // closed or replaced during the pause, `call` notices and returns.
    runDetached(call(state.examQuestions, state, reason), QStringLiteral("finishing the quiz after an answer"));
}

// Runs the writes that apply to the quiz type one after another. The reference parameters stay
// valid because `call` holds them in its frame while it waits. Each write captures its data by
// value and not `this`, so it can be run again later.
QCoro::Task<> FinishQuizInteractor::writeProgress(CourseId courseId, const QuizStateInProgress &state,
                                                  const QList<ExamQuestion> &counted, int correctCount, int percent)
{
    QuizProgressWrites &writes = m_services.progressWrites;
    QuizRouter &router = *m_router;
    const QuizType type = state.quizType;

    if (is<QuizTypeVelmoraExam>(type)) {
        // Its answers were not captured one by one.
        auto capturing = [capture = m_capture, state, counted] { return capture->call(state, counted); };
        auto writing = writes.write(capturing, "capture of the exam's answers", router);
        co_await std::move(writing);
    }
    if (isMistakeClearingType(type)) {
        QSet<QuestionId> corrected;
        for (const ExamQuestion &question : counted) {
            if (question.isCorrect())
                corrected.insert(question.question.id());
        }
        MistakesRepository &mistakes = m_services.mistakes;
        auto removing = [&mistakes, corrected] { return mistakes.removeQuestionsFromMistakes(corrected); };
        auto writing = writes.write(removing, "removal of corrected mistakes", router);
        co_await std::move(writing);
    }
    if (const auto *shortExam = std::get_if<QuizTypeShortExam>(&type)) {
        const QuestionsPackId packId = shortExam->packId;
        auto readingBest = firstValue(m_services.packsProgress.watchPackBestResult(packId));
        const int best = co_await std::move(readingBest);
        // Only a strictly better result is saved: with a best of 80, another 80 writes nothing and
        // 85 replaces it.
        if (percent > best) {
            PacksProgressRepository &packs = m_services.packsProgress;
            auto saving = [&packs, packId, percent] { return packs.savePackBestResult(packId, percent); };
            auto writing = writes.write(saving, "best result of the pack", router);
            co_await std::move(writing);
        }
    }
    if (isExamType(type)) {
        // Built outside the lambda so that the finish time is fixed now; a write tried again later
        // still records the same attempt.
        ExamAttempt attempt{courseId,     attemptTypeOf(type),     int(counted.size()),
                            correctCount, m_services.timers.now(), examDurationOf(state),
                            std::nullopt};
        auto submitting = [submit = m_submitAttempt, attempt] { return submit->run(attempt); };
        auto writing = writes.write(submitting, "exam attempt", router);
        co_await std::move(writing);
    }
}

QCoro::Task<> FinishQuizInteractor::leaveQuizPage(QuizType type, QSet<QuestionId> wrongIds)
{
    if (!isStreakQuiz(type)) {
        auto showing = m_router->showQuizResults();
        co_await std::move(showing);
        co_return;
    }
    // A streak quiz without mistakes goes straight to its result. Otherwise the user chooses
    // between correcting the mistakes and closing the quiz.
    if (wrongIds.isEmpty()) {
        auto showing = m_router->showStreakQuizResult();
        co_await std::move(showing);
        co_return;
    }
    auto asking = m_router->askForStreakCorrectionWork();
    const bool agreed = co_await std::move(asking);
    if (!agreed) {
        auto closing = m_router->closeQuiz();
        co_await std::move(closing);
        co_return;
    }
    // Created on first need and kept for later use.
    if (!m_startQuiz)
        m_startQuiz = m_startQuizFactory();
    // Passing true marks the new quiz as following a streak exam, so isStreakQuiz holds for it
    // too: mistakes made in it lead to the same question again, until none are left or the user
    // declines.
    runDetached(m_startQuiz->call(QuizTypeCorrectionWork(wrongIds, true)),
                QStringLiteral("starting the correction work after the streak exam"));
}

} // namespace tavrimo
