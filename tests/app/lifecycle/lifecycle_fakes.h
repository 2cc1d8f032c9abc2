/*
 * Replaces the current course, the course repository, the router and the account, sync and streak
 * services in the lifecycle tests. Cases steer the fakes through their public fields and read the
 * outcome from one CallLog, which most of them hold by reference. The log, and the timers where
 * they are used, must therefore be declared before the fakes and outlive them. Entries from
 * different services stand in one list, so their order can be compared as a whole.
 */
#pragma once

#include "app/lifecycle/lifecycle_ports.h"
#include "app/routing/core_router.h"
#include "common/reactive/value_subject.h"
#include "domain/repositories/courses_repository.h"
#include "domain/repositories/user_data/course_user_data_repository.h"
#include "streak/domain/streak_router.h"

#include <QStringList>
#include <chrono>
#include <functional>

namespace tavrimo {

class TimerSource;

// One log the lifecycle fakes write to, so the order of calls across services is checked.
using CallLog = QStringList;

// Driven by the case and silent in the log.
class FakeCurrentCourse final : public CourseUserDataRepository {
public:
    Stream<std::optional<CourseId>> defaultCourseId() override;
    QCoro::Task<> updateDefaultCourseId(CourseId courseId) override;

    // Three situations to tell apart: nothing added yet means the read has not answered,
    // std::nullopt means that there is no current course, and an id names one.
    ValueSubject<std::optional<CourseId>> current;
    // When set, the stream fails with it at once, as a watched query over an unreadable database does.
    std::exception_ptr failure;
};

// Only the caches' loads matter at start-up; the question cache's answers with the given behaviour.
class FakeCourses final : public CoursesRepository {
public:
    explicit FakeCourses(CallLog &log) : m_log(log) {}

    QCoro::Task<QList<Course>> getDownloadedCourses() override;
    QCoro::Task<std::optional<Course>> getDownloadedCourseInfo(CourseId) override;
    Stream<std::optional<DetailedCourseInfo>> watchCurrentCourseInfo() override;
    Stream<bool> watchIsMultiCasesAvailable(CourseId) override;
    Stream<bool> watchIsPracticeAvailable(CourseId) override;
    Stream<CourseDownloadEvent> downloadCourse(Course) override;
    Stream<CourseDownloadEvent> downloadCourseUpdate(Course, bool, bool, bool) override;
    QCoro::Task<CourseCheckUpdateOutcome> checkCourseUpdates(CourseId) override;
    QCoro::Task<> removeCourse(CourseId) override;
    // Finishes without an entry, so a call to it does not disturb the logs compared.
    QCoro::Task<> removeLeftovers() override { co_return; }
    QCoro::Task<> preloadCache(CourseId courseId) override;
    QCoro::Task<> preloadPracticeCache(CourseId courseId) override;
    QCoro::Task<> ensureQuestionCache(CourseId courseId) override;
    QCoro::Task<> preloadCases(CourseId courseId) override;

    // Called by each ensureQuestionCache(), and its task awaited there. The default ends at once;
    // a case puts in one that fails or waits at a gate. It must hold a function, as it is called
    // without a check.
    std::function<QCoro::Task<>()> questionLoad = []() -> QCoro::Task<> { co_return; };

private:
    CallLog &m_log;
};

// Logs the two openings that decide the first screen, the course list and the home page. The other
// pages and dialogs do nothing or answer at once, without an entry.
class RecordingCoreRouter final : public CoreRouter {
public:
    explicit RecordingCoreRouter(CallLog &log) : m_log(log) {}

    void openCoursesPage(bool replaceStack) override;
    void openMainPage(CourseId courseId) override;
    void showNeedUpdateAppDialog() override {}
    QCoro::Task<std::optional<bool>> showSyncProgressOfferDialog() override;
    QCoro::Task<bool> showConfirmCourseUpdateDialog() override;
    QCoro::Task<> openCourseUpdatingPage(Course, bool, bool, bool) override;
    QCoro::Task<std::optional<bool>> showConfirmRemovingCourseDialog() override;
    QCoro::Task<std::optional<RemoveCourseProgressParams>> showRemoveCourseProgressDialog() override;
    QCoro::Task<std::optional<bool>> showDiscardUnsentProgressDialog() override;
    QCoro::Task<std::optional<ForeignProgressChoice>> showForeignProgressDialog() override;
    void openNotificationsPage() override {}
    void openSyncProgressSettingsPage() override {}
    QCoro::Task<std::optional<AppAppearance>> selectAppAppearance(AppAppearance) override;

private:
    CallLog &m_log;
};

// The account, update, sync and streak services, each call logged. The account check takes
// checkDuration of virtual time and ends with `answer`.
class FakeLifecycleServices final : public AuthStateCheck,
                                    public ListenAuthStateInteractor,
                                    public AutoUpdateInteractor,
                                    public ProgressSyncRequests,
                                    public StreakRefresh,
                                    public StreakRouter {
public:
    FakeLifecycleServices(CallLog &log, TimerSource &timers) : m_log(log), m_timers(timers) {}

    QCoro::Task<AuthState> checkAuthState() override;
    // Answers at once and without an entry, so the number of "check" entries counts real checks
    // only.
    AuthState currentAuthState() const override { return current; }
    // The three run() overloads are told apart by their argument: none starts the listening, a
    // course id asks for that course's update, a reason asks for a sync.
    Subscription run() override;
    QCoro::Task<> run(CourseId courseId) override;
    QCoro::Task<> run(SyncReason reason) override;
    QCoro::Task<> getStreak() override;
    QCoro::Task<> runPendingFinish() override;
    QCoro::Task<> openStreakPage() override;
    QCoro::Task<> showEntranceBlockedDialog() override;

    // What a finished check returns. The default lets the sync and the steps after it go ahead.
    AuthState answer{true, true};
    // Separate from `answer`, so a case can tell which of the two the cubit went by: with this one
    // logged out and `answer` logged in, a resume during a check syncs nothing, and the one that
    // made the check does.
    AuthState current{true, true};
    std::chrono::milliseconds checkDuration{0};
    // True from run() until the subscription it returned is ended.
    bool listening = false;

private:
    CallLog &m_log;
    TimerSource &m_timers;
};

} // namespace tavrimo
