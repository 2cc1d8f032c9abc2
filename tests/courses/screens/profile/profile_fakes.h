/*
 * Stands in for the repositories and ports that the profile cubits are built on. Tests push state
 * through public subjects, which the overridden methods hand out as streams, and read recorded
 * calls from public lists. Flags make chosen calls fail or wait, and an update check stays open
 * until the test answers it. Of the other methods, some finish at once with a neutral result and
 * some throw std::logic_error, so that an unexpected use does not go unnoticed.
 */
#pragma once

#include "common/reactive/event_subject.h"
#include "common/reactive/first_value.h"
#include "common/reactive/value_subject.h"
#include "courses/screens/profile/profile_ports.h"
#include "domain/progress_sync/local_course_progress_removal.h"
#include "domain/repositories/courses_repository.h"
#include "domain/repositories/user_data/packs_progress_repository.h"
#include "domain/repositories/user_settings_repository.h"
#include "support/fake_questions_repository.h"
#include "support/fake_sync_state.h"

#include <QStringList>
#include <deque>
#include <memory>
#include <stdexcept>

namespace tavrimo::testing {

// An answer that arrives when the test gives it.
template <typename T>
class Pending {
public:
    QCoro::Task<T> wait() { return waitOn(m_subject); }
    // Give the answer after wait() has started listening. checkCourseUpdates() keeps that order,
    // since its task is already waiting when it returns.
    void answer(const T &value) { m_subject->add(value); }

private:
    // Static and given the pointer by value, so the waiting coroutine keeps the subject alive
    // itself, even when the Pending is destroyed first.
    static QCoro::Task<T> waitOn(std::shared_ptr<EventSubject<T>> subject)
    {
        auto waiting = firstValue(subject->stream());
        T value = co_await std::move(waiting);
        co_return value;
    }

    std::shared_ptr<EventSubject<T>> m_subject = std::make_shared<EventSubject<T>>();
};

// The file name is made from the id, so "c1" gives "c1.bin". The date is in milliseconds since the
// epoch.
inline Course profileCourse(const QString &id, const QString &name, const QString &section, qint64 generatedDate = 0)
{
    return Course(CourseId{id}, name, section, id + QStringLiteral(".bin"), 1, generatedDate);
}

// The installed course, the current course and the update check, as the test sets and answers them.
class ProfileCoursesFake : public CoursesRepository {
public:
    // Independent of `current`: setting one leaves the other as it is, so a test sets the one its
    // cubit reads.
    std::optional<Course> installed;
    ValueSubject<std::optional<DetailedCourseInfo>> current{std::nullopt};
    // One entry for each check, oldest first. Answered entries stay in the queue, so its size is
    // the number of checks started.
    std::deque<std::shared_ptr<Pending<CourseCheckUpdateOutcome>>> checks;
    QStringList checked;
    QStringList removed;

    // The list is empty even while `installed` is set; only the lookup by id sees that course.
    QCoro::Task<QList<Course>> getDownloadedCourses() override { co_return QList<Course>(); }
    QCoro::Task<std::optional<Course>> getDownloadedCourseInfo(CourseId courseId) override
    {
        std::optional<Course> found;
        if (installed && installed->id() == courseId)
            found = installed;
        co_return found;
    }
    Stream<std::optional<DetailedCourseInfo>> watchCurrentCourseInfo() override { return current.stream(); }
    // Throws from the call itself, before there is a stream to listen to.
    Stream<bool> watchIsMultiCasesAvailable(CourseId) override { throw std::logic_error("not used"); }
    Stream<bool> watchIsPracticeAvailable(CourseId) override { throw std::logic_error("not used"); }
    Stream<CourseDownloadEvent> downloadCourse(Course) override { throw std::logic_error("not used"); }
    Stream<CourseDownloadEvent> downloadCourseUpdate(Course, bool, bool, bool) override
    {
        throw std::logic_error("not used");
    }
    // Not a coroutine itself: the id and the pending answer are stored before it returns, so a
    // test can use checks.front() right after the call.
    QCoro::Task<CourseCheckUpdateOutcome> checkCourseUpdates(CourseId courseId) override
    {
        checked.append(courseId.id);
        auto pending = std::make_shared<Pending<CourseCheckUpdateOutcome>>();
        checks.push_back(pending);
        return waitFor(pending);
    }
    // Only records the id. `installed` and `current` keep their values, so a test that needs the
    // course gone has to change them itself.
    QCoro::Task<> removeCourse(CourseId courseId) override
    {
        removed.append(courseId.id);
        co_return;
    }
    QCoro::Task<> removeLeftovers() override { co_return; }
    QCoro::Task<> preloadCache(CourseId) override { co_return; }
    QCoro::Task<> preloadPracticeCache(CourseId) override { co_return; }
    QCoro::Task<> ensureQuestionCache(CourseId) override { co_return; }
    QCoro::Task<> preloadCases(CourseId) override { co_return; }

private:
    // The pending answer is held by value in the coroutine frame, and nothing of the fake is
    // captured.
    static QCoro::Task<CourseCheckUpdateOutcome> waitFor(std::shared_ptr<Pending<CourseCheckUpdateOutcome>> pending)
    {
        auto waiting = pending->wait();
        CourseCheckUpdateOutcome outcome = co_await std::move(waiting);
        co_return outcome;
    }
};

class ProfileSettingsFake : public UserSettingsRepository {
public:
    ValueSubject<AppAppearance> storedAppearance{AppAppearance::system};
    int appearanceSaves = 0;
    bool syncEnabled = false;
    // Each choice in the order it was made, while `syncEnabled` keeps only the last one.
    QList<bool> syncChoices;

    Stream<AppAppearance> appearance() const override { return storedAppearance.stream(); }
    // Publishes the value as well as counting the save, so whoever follows appearance() hears of
    // it as with a real change.
    QCoro::Task<> saveAppearance(AppAppearance appearance) override
    {
        ++appearanceSaves;
        storedAppearance.add(appearance);
        co_return;
    }
    bool isProgressSyncEnabled() const override { return syncEnabled; }
    QCoro::Task<> setProgressSyncEnabled(bool enabled) override
    {
        syncChoices.append(enabled);
        syncEnabled = enabled;
        co_return;
    }
    // From here on the answers are fixed and the setters store nothing: the data always counts as
    // migrated and the offer as not yet shown.
    bool isSyncOfferDialogShown() const override { return false; }
    QCoro::Task<> setSyncOfferDialogShown() override { co_return; }
    std::optional<QDateTime> lastUpdateCheckTime() const override { return std::nullopt; }
    QCoro::Task<> setLastUpdateCheckTime(QDateTime) override { co_return; }
    bool isUserDataMigrated() const override { return true; }
    QCoro::Task<> setUserDataMigrated() override { co_return; }
    bool isMultiCasesDataMigrated() const override { return true; }
    QCoro::Task<> setMultiCasesDataMigrated() override { co_return; }
};

class ProfileAccountFake : public ProfileAccount {
public:
    ValueSubject<ProfileAccountState> account{{ProfileAccountState::Kind::notLoggedIn, {}}};
    int logouts = 0;
    // While set, a logout waits until `logoutDone` fires (the last changes on a slow server).
    bool holdLogout = false;
    EventSubject<bool> logoutDone;

    Stream<ProfileAccountState> state() override { return account.stream(); }
    // Counts the call before it waits, so a test can see a logout that is still held. The account
    // state is not touched; a test publishes the logged-out state itself with logOut().
    QCoro::Task<> logout() override
    {
        ++logouts;
        if (holdLogout) {
            auto waiting = firstValue(logoutDone.stream());
            co_await std::move(waiting);
        }
    }
    // Leaves the notice of the state empty. A test that needs one adds a full state to `account`
    // directly.
    void logIn(const QString &email) { account.add({ProfileAccountState::Kind::loggedIn, email}); }
    void logOut() { account.add({ProfileAccountState::Kind::notLoggedIn, {}}); }
};

// Records where the profile asked to go.
class ProfileNavigationFake : public ProfileNavigation {
public:
    // The tests compare these texts word for word and in order, so a changed wording here has to
    // be changed in their expectations too.
    QStringList calls;
    bool progressRemovalFails = false;
    bool appearanceNotStored = false;
    bool browserStarts = true;

    void openCoursesPage(bool replaceStack) override { calls.append(replaceStack ? "courses only" : "courses"); }
    void openSyncProgressSettingsPage() override { calls.append("sync settings"); }
    void openNotificationsPage() override { calls.append("notifications"); }
    void openRegistration() override { calls.append("registration"); }
    void openLogin() override { calls.append("login"); }
    void openEditProfile() override { calls.append("edit profile"); }
    // The tap is recorded even when the browser does not start; only the result tells the caller
    // of the failure.
    bool openFaq() override
    {
        calls.append("faq");
        return browserStarts;
    }
    bool openCommunity() override
    {
        calls.append("community");
        return browserStarts;
    }
    void showNeedUpdateAppDialog() override { calls.append("need update"); }
    // Records the call first and then throws inside the coroutine, so the error reaches the caller
    // through the awaited task and not from the call itself. The settings fake is left alone: no
    // new appearance is stored here.
    QCoro::Task<> changeAppearance(AppAppearance current) override
    {
        calls.append("appearance " + toString(current));
        if (appearanceNotStored)
            throw std::runtime_error("cannot write user_settings.box: No space left on device");
        co_return;
    }
    QCoro::Task<> removeCourse(CourseId courseId) override
    {
        calls.append("remove course " + courseId.id);
        co_return;
    }
    QCoro::Task<> removeCourseProgress(CourseId courseId) override
    {
        calls.append("remove progress " + courseId.id);
        if (progressRemovalFails)
            throw std::runtime_error("the last changes did not reach the server");
        co_return;
    }
    // One letter for each flag, in a fixed place, with a dash for false: an update of tests and
    // practice reads "offer t-p".
    QCoro::Task<> offerCourseUpdate(CourseCheckUpdateResult result) override
    {
        calls.append(QStringLiteral("offer %1%2%3")
                         .arg(result.testsHaveUpdate ? "t" : "-", result.multiCasesHaveUpdate ? "c" : "-",
                              result.practiceHasUpdate ? "p" : "-"));
        co_return;
    }
};

// The question cache's packs; the old name of the shared fake.
using ProfileQuestionsFake = testing_support::FakeQuestionsRepository;

class ProfilePacksProgressFake : public PacksProgressRepository {
public:
    // One set serves every course, because completedRanges() ignores the id it is given. Marks are
    // told apart by the course inside each pack id.
    ValueSubject<QSet<QuestionsPackId>> completed{{}};

    Stream<QSet<QuestionsPackId>> completedRanges(CourseId) override { return completed.stream(); }
    Stream<int> watchPackBestResult(QuestionsPackId) override { throw std::logic_error("not used"); }
    QCoro::Task<> savePackBestResult(QuestionsPackId, int) override { co_return; }
    Stream<QHash<QuestionsPackId, int>> watchRangeBestResults(CourseId) override { throw std::logic_error("not used"); }
    // Does not add to `completed`; a test publishes the new set itself.
    QCoro::Task<> completeRange(QuestionsPackId) override { co_return; }
    QCoro::Task<> deleteAllPackProgressForCourse(CourseId) override { co_return; }
    QCoro::Task<bool> hasAnyProgress() override { co_return false; }
    QCoro::Task<> deleteEntry(QuestionsPackId) override { co_return; }
};

using SyncStateFake = testing_support::FakeSyncState;

// Records what the progress removal removed on this device.
class LocalProgressRemovalFake : public LocalCourseProgressRemoval {
public:
    // Pairs of course and parameters in the order of the calls. Nothing is deleted, so a test
    // checks what was asked for and not its effect.
    QList<std::pair<CourseId, RemoveCourseProgressParams>> removals;

    QCoro::Task<> run(CourseId courseId, RemoveCourseProgressParams params) override
    {
        removals.append({courseId, params});
        co_return;
    }
};

} // namespace tavrimo::testing
