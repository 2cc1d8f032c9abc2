/*
 * Implements the fakes so that a call leaves a short entry in the shared log, such as
 * "sync:appStart" or "questions:c1", and usually finishes without suspending. Exceptions are the
 * account check, which can take virtual time, and the question cache, which runs what the case
 * gave it. Dialogs answer at once as if nothing had been chosen. Course calls that start-up has no
 * need of throw, so a case that reaches one fails instead of passing on an invented answer.
 */
#include "lifecycle_fakes.h"

#include "common/time/timer_source.h"

#include <stdexcept>

namespace tavrimo {

// Looks at `failure` at the call: set later, it does not touch a stream already handed out.
Stream<std::optional<CourseId>> FakeCurrentCourse::defaultCourseId()
{
    if (!failure)
        return current.stream();
    using Ids = Stream<std::optional<CourseId>>;
    // The stream takes its own copy of the error and passes it on as soon as somebody listens. No
    // value ever comes, so the subscription has nothing to end.
    return Ids([failure = failure](const Ids::Listener &, const Ids::FailureListener &failed) {
        failed(failure);
        return Subscription();
    });
}

// Goes to the same subject that defaultCourseId() streams, so those who watch it see the change.
QCoro::Task<> FakeCurrentCourse::updateDefaultCourseId(CourseId courseId)
{
    current.add(courseId);
    co_return;
}

QCoro::Task<QList<Course>> FakeCourses::getDownloadedCourses()
{
    QList<Course> none;
    co_return none;
}

QCoro::Task<std::optional<Course>> FakeCourses::getDownloadedCourseInfo(CourseId)
{
    std::optional<Course> none;
    co_return none;
}

// Not a coroutine, so the error is thrown at the call itself.
Stream<std::optional<DetailedCourseInfo>> FakeCourses::watchCurrentCourseInfo()
{
    throw std::logic_error("not used at start-up");
}

Stream<bool> FakeCourses::watchIsMultiCasesAvailable(CourseId)
{
    throw std::logic_error("not used at start-up");
}

Stream<bool> FakeCourses::watchIsPracticeAvailable(CourseId)
{
    throw std::logic_error("not used at start-up");
}

Stream<CourseDownloadEvent> FakeCourses::downloadCourse(Course)
{
    throw std::logic_error("not used at start-up");
}

Stream<CourseDownloadEvent> FakeCourses::downloadCourseUpdate(Course, bool, bool, bool)
{
    throw std::logic_error("not used at start-up");
}

// Without a co_await or co_return this is an ordinary function, although it returns a task: it
// throws at the call, before there is a task to await. The same holds for removeCourse() and
// preloadCache().
QCoro::Task<CourseCheckUpdateOutcome> FakeCourses::checkCourseUpdates(CourseId)
{
    throw std::logic_error("not used at start-up");
}

QCoro::Task<> FakeCourses::removeCourse(CourseId)
{
    throw std::logic_error("not used at start-up");
}

QCoro::Task<> FakeCourses::preloadCache(CourseId)
{
    throw std::logic_error("not used at start-up");
}

QCoro::Task<> FakeCourses::preloadPracticeCache(CourseId courseId)
{
    m_log << QStringLiteral("practice:") + courseId.id;
    co_return;
}

// The entry is written before the load begins, so a load that fails or hangs is in the log too.
// `questionLoad` is called anew each time: two calls give two entries and two loads, and a failure
// reaches whoever awaits this task.
QCoro::Task<> FakeCourses::ensureQuestionCache(CourseId courseId)
{
    m_log << QStringLiteral("questions:") + courseId.id;
    auto task = questionLoad();
    co_await std::move(task);
}

QCoro::Task<> FakeCourses::preloadCases(CourseId courseId)
{
    m_log << QStringLiteral("cases:") + courseId.id;
    co_return;
}

// The flag becomes part of the entry, so a case that expects "/courses replace" also checks that
// the stack is replaced.
void RecordingCoreRouter::openCoursesPage(bool replaceStack)
{
    m_log << (replaceStack ? QStringLiteral("/courses replace") : QStringLiteral("/courses"));
}

void RecordingCoreRouter::openMainPage(CourseId courseId)
{
    m_log << QStringLiteral("/home:") + courseId.id;
}

// An empty answer, given at once: no case has to play the user. The other dialogs with an optional
// result do the same.
QCoro::Task<std::optional<bool>> RecordingCoreRouter::showSyncProgressOfferDialog()
{
    std::optional<bool> none;
    co_return none;
}

QCoro::Task<bool> RecordingCoreRouter::showConfirmCourseUpdateDialog()
{
    co_return false;
}

QCoro::Task<> RecordingCoreRouter::openCourseUpdatingPage(Course, bool, bool, bool)
{
    co_return;
}

QCoro::Task<std::optional<bool>> RecordingCoreRouter::showConfirmRemovingCourseDialog()
{
    std::optional<bool> none;
    co_return none;
}

QCoro::Task<std::optional<ForeignProgressChoice>> RecordingCoreRouter::showForeignProgressDialog()
{
    std::optional<ForeignProgressChoice> none;
    co_return none;
}

QCoro::Task<std::optional<bool>> RecordingCoreRouter::showDiscardUnsentProgressDialog()
{
    std::optional<bool> none;
    co_return none;
}

QCoro::Task<std::optional<RemoveCourseProgressParams>> RecordingCoreRouter::showRemoveCourseProgressDialog()
{
    std::optional<RemoveCourseProgressParams> none;
    co_return none;
}

QCoro::Task<std::optional<AppAppearance>> RecordingCoreRouter::selectAppAppearance(AppAppearance)
{
    std::optional<AppAppearance> none;
    co_return none;
}

// Logged as it begins, so a check still running counts. With a duration of zero it never suspends.
// `answer` is read after the wait: a change made meanwhile is what the check returns.
QCoro::Task<AuthState> FakeLifecycleServices::checkAuthState()
{
    m_log << QStringLiteral("check");
    if (checkDuration.count() > 0) {
        auto wait = m_timers.sleep(checkDuration);
        co_await std::move(wait);
    }
    AuthState result = answer;
    co_return result;
}

Subscription FakeLifecycleServices::run()
{
    listening = true;
    // Runs when the subscription is ended and writes to this object, which therefore has to
    // outlive the subscription.
    return Subscription([this] { listening = false; });
}

QCoro::Task<> FakeLifecycleServices::run(CourseId courseId)
{
    m_log << QStringLiteral("update:") + courseId.id;
    co_return;
}

QCoro::Task<> FakeLifecycleServices::run(SyncReason reason)
{
    // Any reason other than appStart is written as "sync:appResumed".
    m_log << (reason == SyncReason::appStart ? QStringLiteral("sync:appStart") : QStringLiteral("sync:appResumed"));
    co_return;
}

QCoro::Task<> FakeLifecycleServices::getStreak()
{
    m_log << QStringLiteral("streak");
    co_return;
}

QCoro::Task<> FakeLifecycleServices::runPendingFinish()
{
    m_log << QStringLiteral("pendingFinish");
    co_return;
}

QCoro::Task<> FakeLifecycleServices::openStreakPage()
{
    m_log << QStringLiteral("streakPage");
    co_return;
}

// Leaves no entry, so a case cannot see from the log that it was called.
QCoro::Task<> FakeLifecycleServices::showEntranceBlockedDialog()
{
    co_return;
}

} // namespace tavrimo
