/*
 * Drives the streak repository against the fake server, two in-memory boxes and a local date that
 * tests can move. It checks three outcomes: what a call returns, what the stream publishes, and
 * what stays in the day cache or the pending store. A finish report that fails without a final
 * answer stays pending, and later calls judge it by its user and its day. The cache and the
 * repository read the same date through callbacks, so one assignment moves both.
 */
#include "data/api/server_api_errors.h"
#include "data/streak/streak_repository_impl.h"
#include "server_api_fixture.h"
#include "support/await.h"
#include "support/in_memory_key_value_box.h"
#include "test_login_state.h"

namespace {

using namespace testing_support;
using namespace tavrimo;

class StreakRepositoryTest : public ServerApiFixture {
protected:
    // The subscription starts in the body, once the repository exists, and so records updates from
    // before the first call of a test.
    StreakRepositoryTest()
    {
        today = localToday; // the day the status request names
        // The callback holds its own share of the list, so the list lives as long as either the
        // fixture or the subscription needs it.
        updates = std::make_shared<QList<std::optional<Streak>>>();
        listening = repository.streak().subscribe([list = updates](const StreakRepository::StreakUpdate &update) {
            // Errors are dropped here; only values, including empty ones, enter the list.
            update.fold([](const std::exception_ptr &) {},
                        [&](const std::optional<Streak> &streak) { list->append(streak); });
        });
    }

    void logInAs42()
    {
        logIn();
        // The repository takes its user from this login state. The id matches the account number
        // 42 whose days are read from the backend later.
        login.user = QStringLiteral("42");
    }
    QString day(int offset) const { return streakDateText(localToday.addDays(offset)); }

    // Read anew through the callbacks on each use, whereas the server's day was copied once in the
    // constructor. Moving this date therefore does not move the server's.
    QDate localToday = QDate::currentDate();
    InMemoryKeyValueBox cacheBox{QStringLiteral("streak_cache")};
    InMemoryKeyValueBox streakBox{QStringLiteral("streak_box")};
    TestLoginState login;
    StreakDayCache cache{cacheBox, [this] { return localToday; }};
    PendingStreakFinishStore pending{streakBox};
    StreakRepositoryImpl repository{{*api, login, cache, pending, [this] { return localToday; }}};
    std::shared_ptr<QList<std::optional<Streak>>> updates;
    Subscription listening;
};

TEST_F(StreakRepositoryTest, LoggedOutTheStreakIsZeroWithoutAsking)
{
    EXPECT_EQ(await(repository.getStreak()), Streak{});
    EXPECT_TRUE(requestsTo("/quiz_streak/status").isEmpty());
    // The call returns a zero streak, yet the only update is empty, so the zero is not published.
    EXPECT_EQ(*updates, (QList<std::optional<Streak>>{std::nullopt}));
}

TEST_F(StreakRepositoryTest, TheServersStreakIsCachedForTodayAndPublished)
{
    logInAs42();
    // Finishing the day first gives the status request a completed day to report.
    const FinishStreakDay finished = await(repository.finishStreakDay(QStringLiteral("a-1"), day(0)));
    EXPECT_EQ(finished.result, FinishStreakDayResult::added);
    EXPECT_EQ(finished.streak.currentStreak, 1);

    const std::optional<Streak> loaded = await(repository.getStreak());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->streakStatus, StreakStatus::todayCompleted);
    ASSERT_TRUE(loaded->dialog); // an absent message reads as its defaults
    EXPECT_EQ(loaded->dialog->type, StreakDialogType::unspecified);
    EXPECT_EQ(updates->constLast(), loaded);
    EXPECT_EQ(await(repository.getCachedStreak()), loaded); // read back with its dialog

    repository.clearCachedStreak();
    EXPECT_EQ(updates->constLast(), std::nullopt);
    EXPECT_EQ(await(repository.getCachedStreak()), std::nullopt);
}

TEST_F(StreakRepositoryTest, WithoutTheServerOnlyTodaysCacheCounts)
{
    login.user = QStringLiteral("42"); // no token stored: the server is never reached
    // With nothing cached the answer is empty, meaning unknown. It differs from the zero streak
    // returned below, once a cached day has run out.
    EXPECT_EQ(await(repository.getStreak()), std::nullopt);

    Streak stored;
    stored.currentStreak = 5;
    cache.saveStreak(stored); // no dialog
    EXPECT_EQ(await(repository.getStreak()), stored);

    // The entry saved with a streak of 5 belongs to the day before now, so it reads as zero and is
    // also erased from the box.
    localToday = localToday.addDays(1);
    EXPECT_EQ(await(repository.getStreak()), Streak{});
    EXPECT_TRUE(cacheBox.keys().isEmpty());
}

TEST_F(StreakRepositoryTest, ADayTheServerDidNotGetIsReportedLaterOnlyForItsUser)
{
    logInAs42();
    server.setFault("/quiz_streak/finish_day", ServerFault{ServerFault::Kind::DropConnection});
    EXPECT_ANY_THROW(await(repository.finishStreakDay(QStringLiteral("a-1"), day(0))));
    EXPECT_EQ(pending.get(), (PendingStreakRequest{day(0), QStringLiteral("a-1"), QStringLiteral("42")}));
    EXPECT_TRUE(await(repository.hasPendingFinish()));
    server.clearFaults();

    login.user = QStringLiteral("77");
    // The failed attempt may already be in the request log, so the check compares against this
    // count and not against zero.
    const qsizetype reportsSent = requestsTo("/quiz_streak/finish_day").size();
    await(repository.runPendingFinish());
    EXPECT_FALSE(await(repository.hasPendingFinish())); // not this user's
    EXPECT_EQ(requestsTo("/quiz_streak/finish_day").size(), reportsSent);
    // Another user's report is neither sent nor deleted; it waits for its own user to return.
    EXPECT_TRUE(pending.get());

    login.user = QStringLiteral("42");
    await(repository.runPendingFinish());
    EXPECT_EQ(pending.get(), std::nullopt);
    EXPECT_TRUE(backend.streak().daysOf(42).contains(localToday));
}

TEST_F(StreakRepositoryTest, ASavedReportEndsWithAFinalAnswerOrWhenItsDayIsPast)
{
    logInAs42();
    // The last field tells whether the saved report survives the reply. 400, 404 and a time error
    // are final and drop it, while 401, 408, 429 and 503 keep it for another try. The split does
    // not follow the status class: 408 and 429 are kept although they are 4xx codes.
    const struct {
        const char *name;
        FakeResponse response;
        bool kept;
    } cases[] = {
        {"bad request", apiError(400), false},
        {"not found", apiError(404), false},
        {"timeout", apiError(408), true},
        {"rate limit", apiError(429), true},
        {"server error", apiError(503), true},
        {"expired login", apiError(401), true},
        {"time error", apiReply([] {
             proto::api::FinishStreakDayEventOut out;
             out.set_result(proto::api::FinishStreakDayEventOut::TIME_ERROR);
             return out;
         }()),
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Saved anew in each round, because a round with a final answer leaves the store empty.
        await(pending.save({day(0), QStringLiteral("older"), QStringLiteral("42")}));
        backend.respondNext("/quiz_streak/finish_day", c.response);
        // Whether the call throws is not under test; only the store is checked afterwards.
        try {
            await(repository.finishStreakDay(QStringLiteral("a-2"), day(0)));
        } catch (const std::exception &) {
        }
        EXPECT_EQ(pending.get().has_value(), c.kept);
    }

    await(pending.save({day(-2), QStringLiteral("old"), QStringLiteral("42")}));
    // Asking has a side effect: a report two days old is deleted, while the one from yesterday
    // below still counts.
    EXPECT_FALSE(await(repository.hasPendingFinish())); // the exam is not locked by a past day
    EXPECT_EQ(pending.get(), std::nullopt);
    await(pending.save({day(-1), QStringLiteral("yesterday"), QStringLiteral("42")}));
    EXPECT_TRUE(await(repository.hasPendingFinish()));
}

} // namespace
