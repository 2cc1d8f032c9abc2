/*
 * Drives NotificationsCubit without any QML, over fakes that record what it asks for, and checks
 * parseReminderTime on its own. A test sets up the fakes, opens a cubit through the fixture, calls
 * what the page would call, and then reads the cubit's rows and the fakes' logs. The cubit works
 * on the fixture's own fakes, so a change made to one after opening still affects it. Changes to
 * the schedule are sent only when the page closes, so the tests of saving go through leave.
 */
#include "notifications/screens/notifications_cubit.h"
#include "notifications/screens/reminder_time.h"
#include "notifications_fakes.h"
#include "support/await.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace tavrimo::testing {
namespace {

using testing_support::await;

// Takes the "time" entry of each row map, in row order, so a test can compare times and sorting
// without the other entries.
QStringList timesOf(const QVariantList &rows)
{
    QStringList times;
    for (const QVariant &row : rows)
        times << row.toMap().value(QStringLiteral("time")).toString();
    return times;
}

class NotificationsCubitTest : public ::testing::Test {
protected:
    // The schedule has to be in the repository before init runs, since init may load it at once.
    // Awaiting init means the returned cubit has either loaded, stopped at a permission question
    // or closed its page.
    std::unique_ptr<NotificationsCubit> opened(QList<StreakReminder> schedule)
    {
        repository.schedule = std::move(schedule);
        auto cubit = std::make_unique<NotificationsCubit>(NotificationsCubit::Dependencies{
            .router = router, .repository = repository, .network = network, .permission = permission});
        await(cubit->init());
        return cubit;
    }

    // The page leaves; the save it starts runs to its end.
    void leave(NotificationsCubit &cubit)
    {
        cubit.close();
        // close is not awaited, so the event loop gets a turn here to finish what it started
        // before the test reads the logs.
        QCoreApplication::processEvents();
    }

    FakeNotificationsRouter router;
    FakeNotificationsRepository repository;
    FakeNetworkAvailability network;
    FakeNotificationPermission permission;
};

TEST_F(NotificationsCubitTest, WithoutAPushChannelTheScheduleLoadsAtOnce)
{
    auto cubit = opened({{"08:15", true}, {"21:00", false}});
    EXPECT_EQ(cubit->kind(), "loaded");
    EXPECT_EQ(timesOf(cubit->reminders()), (QStringList{"08:15", "21:00"}));
    EXPECT_FALSE(cubit->reminders().at(1).toMap().value("enabled").toBool());
    EXPECT_TRUE(router.log.isEmpty());
}

TEST_F(NotificationsCubitTest, OfflineOrAFailedLoadTellsSoAndClosesThePage)
{
    for (const bool offline : {true, false}) {
        // One cause at a time: the first round has no network but a working repository, the second
        // a network and a load that throws. Both must end with the same dialog and a closed page.
        network.online = !offline;
        repository.failLoad = !offline;
        router.log.clear();
        auto cubit = opened({});
        EXPECT_EQ(cubit->kind(), "loading");
        EXPECT_EQ(router.log, (QStringList{"no internet", "close"})) << offline;
    }
}

TEST_F(NotificationsCubitTest, ThePermissionIsOfferedUnlessNotificationsAreAllowed)
{
    // Each row gives the status found, the user's answer to the offer and the system's answer to
    // the request, then the expected steps. A grant is followed by saving the token and a load. A
    // refusal at either question closes the page. A denied status leads to the settings instead,
    // with the page left open and nothing loaded yet.
    const struct {
        PushPermissionStatus status;
        bool accepted;
        bool grants;
        QStringList routes;
        QStringList permissionSteps;
        bool loads;
    } cases[] = {
        {PushPermissionStatus::authorized, false, false, {}, {"status"}, true},
        {PushPermissionStatus::provisional, false, false, {}, {"status"}, true},
        {PushPermissionStatus::notDetermined, false, false, {"offer", "close"}, {"status"}, false},
        {PushPermissionStatus::notDetermined, true, false, {"offer", "close"}, {"status", "request"}, false},
        {PushPermissionStatus::notDetermined, true, true, {"offer"}, {"status", "request", "token"}, true},
        {PushPermissionStatus::denied, true, false, {"offer"}, {"status", "settings"}, false},
    };
    for (const auto &c : cases) {
        // Packs the three inputs into one number for the failure message: an accepted and granted
        // case adds 11 to a hundred times its status.
        SCOPED_TRACE(int(c.status) * 100 + c.accepted * 10 + c.grants);
        // The fakes outlive each round, so their logs and the load count start afresh here.
        router.log.clear();
        permission.log.clear();
        repository.loads = 0;
        permission.current = c.status;
        router.offerAccepted = c.accepted;
        permission.grants = c.grants;
        auto cubit = opened({{"08:15", true}});
        EXPECT_EQ(router.log, c.routes);
        EXPECT_EQ(permission.log, c.permissionSteps);
        EXPECT_EQ(repository.loads, c.loads ? 1 : 0);
    }
}

TEST_F(NotificationsCubitTest, BackFromTheSettingsLoadsOnlyWhenNowAllowed)
{
    for (const bool allowed : {true, false}) {
        // Denied with an accepted offer sends the user to the settings, so the cubit is still
        // loading when the app comes back to the foreground.
        permission.current = PushPermissionStatus::denied;
        router.offerAccepted = true;
        router.log.clear();
        auto cubit = opened({{"08:15", true}});
        EXPECT_EQ(cubit->kind(), "loading");
        // Changed after opening, as the user would do in the settings; onAppResumed has to ask for
        // the status again to see it.
        permission.current = allowed ? PushPermissionStatus::authorized : PushPermissionStatus::denied;
        await(cubit->onAppResumed());
        EXPECT_EQ(cubit->kind(), allowed ? "loaded" : "loading");
        EXPECT_EQ(router.log.contains("close"), !allowed);
        // A later return to the foreground does nothing more.
        await(cubit->onAppResumed());
        EXPECT_EQ(router.log.count("close"), allowed ? 0 : 1);
    }
}

TEST_F(NotificationsCubitTest, AddedTimesAreSortedAndARepeatedTimeIsIgnored)
{
    auto cubit = opened({{"21:00", true}, {"08:15", false}});
    // Three answers for three calls: a new time, a time the schedule already has, and a cancel.
    // Only 07:30 is added, and it comes first although the loaded rows were given out of order.
    router.picked = {QStringLiteral("07:30"), QStringLiteral("08:15"), std::nullopt};
    for (int i = 0; i < 3; ++i)
        await(cubit->openSetReminderDialog());
    EXPECT_EQ(timesOf(cubit->reminders()), (QStringList{"07:30", "08:15", "21:00"}));
    EXPECT_TRUE(cubit->reminders().at(0).toMap().value("enabled").toBool());
    EXPECT_EQ(router.log, (QStringList{"picker -", "picker -", "picker -"}));
}

TEST_F(NotificationsCubitTest, FiveRemindersShowTheLimitInsteadOfThePicker)
{
    auto cubit = opened({{"07:00", true}, {"08:00", true}, {"09:00", true}, {"10:00", true}});
    // Four rows are loaded, so the first call adds 11:00 as the fifth. The second meets the limit
    // before the picker opens, and 12:00 is never taken from the queue.
    router.picked = {QStringLiteral("11:00"), QStringLiteral("12:00")};
    await(cubit->openSetReminderDialog());
    await(cubit->openSetReminderDialog());
    EXPECT_EQ(router.log, (QStringList{"picker -", "limit"}));
    EXPECT_EQ(cubit->reminders().size(), 5);
}

TEST_F(NotificationsCubitTest, EditingKeepsTheSwitchAndRefusesATimeAnotherReminderHas)
{
    auto cubit = opened({{"08:15", false}, {"21:00", true}});
    // 21:00 belongs to the other row, so the first edit changes nothing. 22:30 is free, and
    // sorting then moves the edited row from index 0 to index 1.
    router.picked = {QStringLiteral("21:00"), QStringLiteral("22:30")};
    await(cubit->openEditReminderDialog(0));
    EXPECT_EQ(timesOf(cubit->reminders()), (QStringList{"08:15", "21:00"}));
    await(cubit->openEditReminderDialog(0));
    EXPECT_EQ(timesOf(cubit->reminders()), (QStringList{"21:00", "22:30"}));
    // The fake picker answers with an enabled reminder, so a row that is still off shows that the
    // edit took only the time from it.
    EXPECT_FALSE(cubit->reminders().at(1).toMap().value("enabled").toBool());
    EXPECT_EQ(router.log, (QStringList{"picker 08:15", "picker 08:15"}));
}

TEST_F(NotificationsCubitTest, DeletingTheLastReminderLeavesEditMode)
{
    auto cubit = opened({{"08:15", true}});
    cubit->toggleEditMode();
    EXPECT_TRUE(cubit->isEditMode());
    cubit->deleteReminder(0);
    EXPECT_FALSE(cubit->isEditMode());
    EXPECT_TRUE(cubit->reminders().isEmpty());
    EXPECT_EQ(cubit->kind(), "loaded");
}

TEST_F(NotificationsCubitTest, TheRowsAreAnnouncedOnlyWhenTheyChange)
{
    auto cubit = opened({{"08:15", true}, {"21:00", true}});
    // Attached after opening, so the signals of the load itself are not counted.
    QSignalSpy rows(cubit.get(), &NotificationsCubit::remindersChanged);
    cubit->toggleEditMode();
    EXPECT_EQ(rows.count(), 0) << "edit mode alone keeps the rows";
    cubit->toggleReminder(1, false);
    EXPECT_EQ(rows.count(), 1);
    cubit->deleteReminder(0);
    EXPECT_EQ(rows.count(), 2);
}

TEST_F(NotificationsCubitTest, TheScheduleIsSentOnceAsThePageLeavesAndOnlyWhenChanged)
{
    {
        // The first page only enters and leaves edit mode. Its cubit is gone before the second one
        // opens, so the single entry counted below comes from the second.
        auto cubit = opened({{"08:15", true}, {"21:00", true}});
        cubit->toggleEditMode();
        cubit->saveReminders(); // only leaves edit mode
        EXPECT_FALSE(cubit->isEditMode());
        leave(*cubit);
        EXPECT_TRUE(repository.sent.isEmpty());
    }
    auto cubit = opened({{"08:15", true}, {"21:00", true}});
    cubit->toggleReminder(1, false);
    leave(*cubit);
    ASSERT_EQ(repository.sent.size(), 1);
    // The whole schedule is sent, with the untouched 08:15 row as well as the changed one.
    EXPECT_EQ(repository.sent.constFirst(), (QList<StreakReminder>{{"08:15", true}, {"21:00", false}}));
    EXPECT_TRUE(router.log.isEmpty());
}

TEST_F(NotificationsCubitTest, ASaveThatFailsIsTold)
{
    for (const bool offline : {true, false}) {
        // The load needs the network in both rounds; it is taken away only after the row has
        // changed, so that the save is what fails.
        network.online = true;
        // The offline round would get a success if it reached the repository, so its failure comes
        // from the network alone. The other round is online and is refused by the answer.
        repository.response = offline ? ReminderResponseType::success : ReminderResponseType::tooManyReminders;
        router.log.clear();
        auto cubit = opened({{"08:15", true}});
        cubit->toggleReminder(0, false);
        network.online = !offline;
        leave(*cubit);
        EXPECT_EQ(router.log, QStringList{"sync failed"}) << offline;
    }
}

TEST(ReminderTimeTest, OnlyAValidHourAndMinuteAreRead)
{
    // Single digits are accepted, so 7:5 reads as 07:05. The last valid time is 23:59, and text
    // that is not exactly two numbers around one colon gives no time, as with 1230 and 1:2:3.
    const struct {
        const char *text;
        std::optional<QTime> time;
    } cases[] = {{"7:5", QTime(7, 5)},    {"07:05", QTime(7, 5)},  {"23:59", QTime(23, 59)}, {"00:00", QTime(0, 0)},
                 {"24:00", std::nullopt}, {"12:60", std::nullopt}, {"1230", std::nullopt},   {"", std::nullopt},
                 {"-1:30", std::nullopt}, {"ab:cd", std::nullopt}, {"1:2:3", std::nullopt}};
    for (const auto &c : cases)
        EXPECT_EQ(parseReminderTime(QString::fromLatin1(c.text)), c.time) << c.text;
}

} // namespace
} // namespace tavrimo::testing
