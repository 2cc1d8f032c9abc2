/*
 * Exercises the streak page's cubit on fakes, from a published streak to the texts, pictures and
 * actions the page shows. Streaks enter through the source's publish() and are read back through
 * the cubit's getters; the login state also decides the bottom action. Starting an exam passes a
 * gate: a day still waiting to be sent needs a connection check and a successful replay first. A
 * streak may also carry a status message, which is shown according to the last remembered key and
 * can lead into the same gate.
 */
#include "streak/screens/streak_cubit.h"
#include "streak_fakes.h"
#include "support/await.h"

#include <gtest/gtest.h>

namespace {

using namespace tavrimo;
using namespace testing_support;

// A Wednesday.
const QDate kToday(2026, 12, 16);

// The best streak of 9 and the 2 freezes differ from the counts used in the tests, so a getter
// that returned the wrong field would be noticed.
Streak streakOf(int current, StreakStatus status = StreakStatus::completed)
{
    Streak streak;
    streak.currentStreak = current;
    streak.bestStreak = 9;
    streak.freezesRemaining = 2;
    streak.streakStatus = status;
    streak.motivationText = QStringLiteral("Так держать");
    streak.motivationEmoji = QStringLiteral("🔥");
    return streak;
}

class StreakCubitTest : public ::testing::Test {
protected:
    // Runs after all members are built, so the cubit starts with a logged-in user and a source
    // whose current value is no streak.
    StreakCubitTest() { cubit.init(); }

    QCoro::Task<> startExam()
    {
        ++examsStarted;
        co_return;
    }

    // The fakes stand before the cubit because it is built from them; they are also destroyed
    // after it.
    FakeStreakNavigation navigation;
    FakeStreakSource source;
    FakeDayReports reports;
    FakeDialogMemory dialogs;
    FakeOnline network;
    int overlays = 0;
    int examsStarted = 0;
    StreakCubit cubit{{.navigation = navigation,
                       .repository = source,
                       .reports = reports,
                       .dialogs = dialogs,
                       .network = network,
                       .withOverlay =
                           [this](std::function<QCoro::Task<bool>()> check) {
                               // Only counts the use and runs the check directly, so a test sees
                               // that the overlay was asked for without showing one.
                               ++overlays;
                               return check();
                           },
                       .startStreakExam = [this] { return startExam(); },
                       .today = [] { return kToday; }}};
};

TEST_F(StreakCubitTest, WithoutAStreakThePageInvitesToLogIn)
{
    reports.loggedIn = false;
    // The fixture already ran init() while logged in, so the page is started again with the
    // changed login state.
    cubit.init();
    ASSERT_EQ(cubit.kind(), "loaded");
    EXPECT_EQ(cubit.countText(), "0 дней");
    EXPECT_EQ(cubit.headerPicture(), "qrc:/assets/streak/streak_grey_fire_icon.svg");
    EXPECT_EQ(cubit.motivationEmoji(), "🎯");
    EXPECT_EQ(cubit.motivationText(), "Решай по 30 вопросов в день, чтобы держать ударный режим!");
    EXPECT_EQ(cubit.weekDays(), QVariantList(7, QStringLiteral("empty")));
    // The week starts on Monday at index 0, so Wednesday, day 3 for QDate, is 3 - 1 = 2.
    EXPECT_EQ(cubit.todayIndex(), 2);
    EXPECT_EQ(cubit.freezesRemaining(), 0);
    EXPECT_EQ(cubit.bestStreak(), 0);
    EXPECT_EQ(cubit.bottomAction(), "signIn");

    cubit.onSignInTap();
    EXPECT_EQ(navigation.calls, QStringList{"login"});
}

TEST_F(StreakCubitTest, APublishedStreakIsShownAndNoneReturnsToTheLoggedOutLayout)
{
    // 21 tests the Russian plural: it ends in 1 without being 11 and takes the singular "день",
    // while 0 takes "дней".
    Streak streak = streakOf(21);
    streak.weekDayStatuses = {DayStatus::completed, DayStatus::frozen, DayStatus::empty, DayStatus::empty,
                              DayStatus::empty,     DayStatus::empty,  DayStatus::empty};
    source.publish(streak);
    EXPECT_EQ(cubit.countText(), "21 день");
    EXPECT_EQ(cubit.motivationText(), "Так держать");
    EXPECT_EQ(cubit.motivationEmoji(), "🔥");
    EXPECT_EQ(cubit.weekDays().mid(0, 3), (QVariantList{"completed", "frozen", "empty"}));
    EXPECT_EQ(cubit.freezesRemaining(), 2);
    EXPECT_EQ(cubit.bestStreak(), 9);
    EXPECT_EQ(cubit.bottomAction(), "start");

    // Logged in, the server not reached: no streak yet, and no invitation to log in.
    source.publish(std::nullopt);
    EXPECT_EQ(cubit.bottomAction(), "start");
    EXPECT_EQ(cubit.countText(), "0 дней");

    reports.loggedIn = false; // a logout publishes none
    source.publish(std::nullopt);
    // The same empty update gave "start" a few lines above. The login state alone makes the
    // difference, so the cubit has to read it anew when an update comes.
    EXPECT_EQ(cubit.bottomAction(), "signIn");
    EXPECT_EQ(cubit.countText(), "0 дней");
}

TEST_F(StreakCubitTest, TheHeaderPictureFollowsCountAndStatus)
{
    // The status chooses the picture only at a count of 0. A broken streak with 3 days and a
    // frozen one with 1 both keep the burning flame.
    const struct {
        int count;
        StreakStatus status;
        const char *picture;
    } cases[] = {
        {0, StreakStatus::frozen, "streak_ice_icon"},           {0, StreakStatus::broken, "streak_broken_icon"},
        {0, StreakStatus::notStarted, "streak_grey_fire_icon"}, {3, StreakStatus::broken, "streak_fire_icon"},
        {1, StreakStatus::frozen, "streak_fire_icon"},
    };
    for (const auto &c : cases) {
        source.publish(streakOf(c.count, c.status));
        EXPECT_EQ(cubit.headerPicture(), QStringLiteral("qrc:/assets/streak/%1.svg").arg(c.picture))
            << c.count << " " << int(c.status);
    }
}

TEST_F(StreakCubitTest, ADoneDayHidesTheStartAndAnOddWeekShowsPlaceholders)
{
    Streak done = streakOf(4, StreakStatus::todayCompleted);
    // With one day taken off, the week no longer has seven entries. The cubit then gives an empty
    // list instead of a shorter week, in which days could be misplaced.
    done.weekDayStatuses.removeLast();
    source.publish(done);
    EXPECT_EQ(cubit.bottomAction(), "todayDone");
    EXPECT_TRUE(cubit.weekDays().isEmpty());
}

TEST_F(StreakCubitTest, TheStartGateSendsASavedDayFirst)
{
    // The first row is offline and still starts the exam, as nothing saved means no connection is
    // needed. In the refused row one replay runs, the day stays pending, and the exam is held back
    // without a dialog. Offline, the replay is not even tried and the dialog explains why.
    const struct {
        const char *name;
        bool pending;
        bool online;
        bool replayDelivers;
        int exams;
        int replays;
        QStringList calls;
    } cases[] = {
        {"nothing saved", false, false, true, 1, 0, {}},
        {"saved, sent", true, true, true, 1, 1, {}},
        {"saved, still refused", true, true, false, 0, 1, {}},
        {"saved, offline", true, false, true, 0, 0, {"noConnection:" + StreakCubit::kNoConnectionText}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one cubit and one set of fakes, so each counter compared below is set
        // back first. The pending flag needs it too, as a delivered replay clears it.
        reports.pending = c.pending;
        reports.replayDelivers = c.replayDelivers;
        reports.replays = 0;
        network.online = c.online;
        navigation.calls.clear();
        examsStarted = 0;
        overlays = 0;
        await(cubit.openStreakExamAsync());
        EXPECT_EQ(examsStarted, c.exams);
        EXPECT_EQ(reports.replays, c.replays);
        EXPECT_EQ(navigation.calls, c.calls);
        EXPECT_EQ(overlays, c.pending ? 1 : 0); // the connection is checked under the overlay
    }
}

TEST_F(StreakCubitTest, EachStatusMessageIsShownOnceByItsKey)
{
    const auto withDialog = [](StreakDialogType type, const QString &key) {
        Streak streak = streakOf(2);
        streak.dialog = StreakDialog{type, "Заголовок " + key, "Текст", key};
        return streak;
    };
    // The steps build on each other, so their order must stay. A is shown and remembered, then
    // skipped when repeated. B replaces it as the one remembered key, so A counts as new again. A
    // message without a type or with an empty key is not shown.
    const struct {
        const char *name;
        Streak streak;
        bool shown;
    } steps[] = {
        {"no type", withDialog(StreakDialogType::unspecified, "u"), false},
        {"empty key", withDialog(StreakDialogType::streakBroken, ""), false},
        {"A", withDialog(StreakDialogType::streakInitiated, "A"), true},
        {"A again", withDialog(StreakDialogType::streakInitiated, "A"), false},
        {"B", withDialog(StreakDialogType::freezeUsed, "B"), true},
        {"A after B", withDialog(StreakDialogType::streakInitiated, "A"), true},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.name);
        navigation.calls.clear();
        source.publish(step.streak);
        EXPECT_EQ(navigation.calls.size(), step.shown ? 1 : 0);
    }
    EXPECT_EQ(dialogs.lastKey, "A");
    // The last dialog shown was the A after B, so this is the picture for a streak just begun.
    EXPECT_EQ(navigation.lastStatus.value(0), "qrc:/assets/streak/start_streak.svg");
}

TEST_F(StreakCubitTest, StartingFromAStatusMessageGoesThroughTheGate)
{
    reports.pending = true;
    network.online = false;
    // The dialog answers true, which sends the cubit on to the exam. With a day pending and no
    // network, the gate stops it there.
    navigation.statusAnswer = true;
    Streak streak = streakOf(0, StreakStatus::broken);
    streak.dialog = StreakDialog{StreakDialogType::streakBroken, "Серия прервана", "Начни заново", "k1"};
    // Called directly rather than through a published streak, so the whole chain of dialog, answer
    // and gate can be awaited.
    await(cubit.checkStatusMessage(streak));
    EXPECT_EQ(navigation.lastStatus.value(0), "qrc:/assets/streak/break_streak.svg");
    // The order is part of the check: the status message comes first, and the missing connection
    // is reported only after the user chose to start.
    EXPECT_EQ(navigation.calls,
              (QStringList{"status:Серия прервана", "noConnection:" + StreakCubit::kNoConnectionText}));
    EXPECT_EQ(examsStarted, 0);
}

} // namespace
