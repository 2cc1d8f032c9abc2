/*
 * Runs a case exam through the state held by TaskExamRepository. Starting fills it with prepared
 * questions, an accepted answer moves the front question from remaining to answered, and the last
 * one puts the completed state in place. Each step hands a whole new state to updateState, and the
 * screens' view is derived from those states. The best result is stored as part of the last
 * answer, while the medal is worked out by a separate call that reads the view. The coroutines go
 * on with local copies and references after a wait, so the repositories must outlive them.
 */
#include "multicases/exam/task_exam_interactors.h"

#include "common/logging/log_categories.h"
#include "common/overloaded.h"
#include "common/random_source.h"
#include "common/reactive/first_value.h"
#include "domain/repositories/user_data/course_user_data_repository.h"
#include "multicases/data/multi_cases_progress_repositories.h"
#include "multicases/exam/multi_case_exam_rules.h"
#include "multicases/exam/task_exam_repository.h"

namespace tavrimo {

StartTaskExamInteractor::StartTaskExamInteractor(TaskExamRepository &repository, RandomSource &random)
    : m_repository(repository),
      m_random(random)
{
}

void StartTaskExamInteractor::run(const MultiCaseInfo &multiCase)
{
    // Keeps the rule that a state in progress has at least one remaining question;
    // CurrentExamStateInteractor takes the front one without checking.
    if (multiCase.questions.empty()) {
        m_repository.updateState(TaskExamCompletedState{});
        return;
    }
    std::vector<MultiCaseExamQuestion> questions;
    questions.reserve(multiCase.questions.size());
    for (const MultiCaseQuestion &question : multiCase.questions)
        questions.push_back(examQuestionOf(question, m_random));
    m_repository.updateState(TaskExamInProgressState{multiCase.id, std::move(questions), {}});
}

AskTaskExamQuestionInteractor::AskTaskExamQuestionInteractor(TaskExamRepository &repository,
                                                             MultiCasesUserProgressRepositoryImpl &progress)
    : m_repository(repository),
      m_progress(progress)
{
}

// Nothing suspends before the database read, so the new state is already published by then. With
// questions 5 and 6 remaining, the first call for 5 moves it to answered; a second call for 5
// finds 6 in front and returns.
QCoro::Task<> AskTaskExamQuestionInteractor::run(int questionId, QSet<int> selected)
{
    // A local copy that `running` points into, so it stays valid whatever happens to the held
    // state.
    const TaskExamState current = m_repository.getCurrentState();
    const auto *running = std::get_if<TaskExamInProgressState>(&current);
    if (!running || running->remaining.empty() || running->remaining.front().id != questionId)
        co_return;
    TaskExamInProgressState next = *running;
    // The front question is copied into the answered list before the erase removes it.
    next.answered.push_back({std::move(selected), next.remaining.front()});
    next.remaining.erase(next.remaining.begin());
    if (!next.remaining.empty()) {
        m_repository.updateState(std::move(next));
        co_return;
    }
    const MultiCaseId id = next.multiCaseId;
    const std::vector<MultiCaseExamAnsweredQuestion> answered = next.answered;
    // Published before the best result is read, so the screens do not wait for the database and a
    // failed read or write leaves the exam completed.
    m_repository.updateState(TaskExamCompletedState{answered});
    // Bound to a local so that no member is read after the waits below, when the interactor may be
    // gone.
    MultiCasesUserProgressRepositoryImpl &progress = m_progress;
    auto reading = progress.getBestExamResult(id);
    const std::optional<MultiCaseExamResult> stored = co_await std::move(reading);
    if (const std::optional<MultiCaseExamResult> best = bestResultToStore(stored, answered)) {
        auto saving = progress.saveBestExamResult(id, *best);
        co_await std::move(saving);
    }
}

CurrentExamStateInteractor::CurrentExamStateInteractor(TaskExamRepository &repository) : m_repository(repository) {}

// The returned stream captures the state stream and not this interactor, so it can be used after
// the interactor is gone.
Stream<MultiCaseExamCurrentState> CurrentExamStateInteractor::run() const
{
    const Stream<TaskExamState> states = m_repository.currentState();
    return Stream<MultiCaseExamCurrentState>([states](Stream<MultiCaseExamCurrentState>::Listener out) {
        return states.subscribe([out](const TaskExamState &state) {
            // Idle sends nothing on. Three answered and two remaining questions give a total of 5,
            // which stays the same as answers move across.
            std::visit(Overloaded{[](const TaskExamIdleState &) {},
                                  [&](const TaskExamInProgressState &running) {
                                      out({running.answered, running.remaining.front(),
                                           int(running.answered.size() + running.remaining.size())});
                                  },
                                  [&](const TaskExamCompletedState &completed) {
                                      out({completed.answered, std::nullopt, int(completed.answered.size())});
                                  }},
                       state);
        });
    });
}

CalcMultiCaseMedalInteractor::CalcMultiCaseMedalInteractor(MultiCasesUserProgressRepositoryImpl &progress,
                                                           CourseUserDataRepository &courses,
                                                           CurrentExamStateInteractor currentExam)
    : m_progress(progress),
      m_courses(courses),
      m_currentExam(currentExam)
{
}

// Call it once the exam is completed, with that exam's case id: the medal counts whatever is
// answered in the first state received, and the id serves only to read and write the stored medal.
QCoro::Task<MultiCaseMedal> CalcMultiCaseMedalInteractor::run(MultiCaseId id)
{
    // The interactor may go with its page while this runs: nothing of it is read after a wait.
    MultiCasesUserProgressRepositoryImpl &progress = m_progress;
    // A copy holding just the repository reference, so run() can be called on it after the first
    // wait.
    const CurrentExamStateInteractor currentExam = m_currentExam;
    auto readingCourse = firstValue(m_courses.defaultCourseId());
    const std::optional<CourseId> course = co_await std::move(readingCourse);
    // Only the presence of a course matters; its id is not used further.
    if (!course)
        throw CourseIdNotFound();
    auto readingExam = firstValue(currentExam.run());
    const MultiCaseExamCurrentState exam = co_await std::move(readingExam);
    const MultiCaseMedal medal = medalForSuccessCount(successCount(exam.answered));
    auto readingMedal = firstValue(progress.getMedal(id));
    const MultiCaseMedal stored = co_await std::move(readingMedal);
    // Relies on the medal values being declared in rising rank. An equal medal writes nothing.
    if (medal > stored) {
        // Stored before it is shown, so a medal on screen survives a crash right after; a failed write
        // still shows this attempt's medal.
        try {
            // Only the write is guarded; an exception from one of the reads above leaves through
            // the task.
            auto saving = progress.saveMedal(medal, id);
            co_await std::move(saving);
        } catch (const std::exception &error) {
            qCWarning(lcCases) << "The case medal was not stored:" << error.what();
        }
    }
    co_return medal;
}

GetMultiCaseBestExamResultInteractor::GetMultiCaseBestExamResultInteractor(
    MultiCasesUserProgressRepositoryImpl &progress)
    : m_progress(progress)
{
}

// Passes on the repository's own task instead of being a coroutine, so nothing of this interactor
// is needed once the call returns.
QCoro::Task<std::optional<MultiCaseExamResult>> GetMultiCaseBestExamResultInteractor::run(MultiCaseId id)
{
    return m_progress.getBestExamResult(std::move(id));
}

} // namespace tavrimo
