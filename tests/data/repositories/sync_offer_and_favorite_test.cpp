/*
 * Exercises the sync offer and the favourite toggle against a real temporary database. A test sets
 * the state through the toggle, the settings and the login double, runs the offer, then reads back
 * the two settings flags and the counters. Favourite writes report to the counting trigger while
 * sync requests end in the counting scheduler, so the two effects are asserted apart. The toggle
 * tests reuse the same fixture and look at the stored row directly.
 */
#include "repository_fixture.h"

#include "common/time/system_timer_source.h"
#include "data/db/schema/progress_rows.h"
#include "data/repositories/favorites_repository_impl.h"
#include "data/repositories/local_progress_probe_impl.h"
#include "data/user/repositories/user_settings_repository_impl.h"
#include "domain/progress_sync/progress_clock.h"
#include "domain/progress_sync/show_sync_offer_interactor.h"
#include "domain/user_progress/change_question_favorite_use_case.h"
#include "support/case_name.h"
#include "support/in_memory_key_value_box.h"

#include <gtest/gtest.h>

using namespace tavrimo;
using testing_support::await;

namespace {

const CourseId kOfferCourse{QStringLiteral("c1")};
const QuestionId offeredQuestion{7, kOfferCourse};

struct SwitchableLogin final : LoginState {
    bool loggedIn = false;
    bool isLoggedIn() const override { return loggedIn; }
    QString userId() const override { return loggedIn ? QStringLiteral("42") : QString(); }
};

struct CountingScheduler final : ProgressSyncScheduler {
    void notifyProgressChanged() override { ++debounced; }
    void requestImmediateSync() override { ++immediate; }
    int debounced = 0;
    int immediate = 0;
};

// The favourites table of a temporary database is the progress the offer probes.
class SyncOfferTest : public ::testing::Test {
protected:
    // Shows the offer, counting it, and answers as the test says.
    ShowSyncOfferInteractor::AskUser asking(std::optional<bool> answer)
    {
        // The captures live in the closure, not in the coroutine frame, so the closure must
        // outlive the running task. The tests keep to this by awaiting offer.run(asking(...))
        // within one full expression.
        return [this, answer]() -> QCoro::Task<std::optional<bool>> {
            ++offers;
            co_return answer;
        };
    }
    // One favourite is enough for favorites.hasAny(), so the probe reports progress from here on.
    void holdProgress() { await(toggle.run(offeredQuestion, true)); }

    // Members are built in declaration order and later ones are constructed from earlier ones: the
    // database and clock before the repository, the repository before the toggle and probe, the
    // requests before the offer. Reordering them would hand out objects that do not exist yet.
    testing_support::RepositoryDatabase db;
    testing_support::CountingSyncTrigger trigger;
    SystemTimerSource wall;
    ProgressClock clock{wall};
    FavoritesRepositoryImpl favorites{db.database, trigger, clock};
    ChangeQuestionFavoriteUseCase toggle{favorites};
    // The check runs at each probe, so a favourite stored after construction still counts.
    LocalProgressProbeImpl probe{{[this] { return favorites.hasAny(); }}};
    InMemoryKeyValueBox box{QStringLiteral("user_settings")};
    UserSettingsRepositoryImpl settings{box};
    SwitchableLogin login;
    CountingScheduler scheduler;
    RequestSyncProgressInteractor requests{login, settings, scheduler};
    ShowSyncOfferInteractor offer{login, settings, probe, requests};
    int offers = 0;
};

TEST_F(SyncOfferTest, WithoutProgressSyncIsSwitchedOnSilentlyAndStartsOnlyForALoggedInUser)
{
    // Both rounds share one fixture, so the box and the scheduler count are reset each time.
    // Without clearing the box, the first round would leave sync on and the offer settled, and the
    // second run would stop early with no immediate sync. The offer count is not reset because it
    // must stay 0 across both rounds.
    for (const bool loggedIn : {false, true}) {
        SCOPED_TRACE(loggedIn);
        await(box.clear());
        scheduler.immediate = 0;
        login.loggedIn = loggedIn;
        await(offer.run(asking(true)));
        EXPECT_EQ(offers, 0);
        EXPECT_TRUE(settings.isProgressSyncEnabled());
        EXPECT_TRUE(settings.isSyncOfferDialogShown());
        // The setting is switched on in both rounds, but only the logged-in one reaches the
        // scheduler: 0 requests, then 1.
        EXPECT_EQ(scheduler.immediate, loggedIn ? 1 : 0);
    }
}

TEST_F(SyncOfferTest, WithProgressALoggedOutUserIsAskedOnlyAtALaterStartWhileLoggedIn)
{
    holdProgress();
    await(offer.run(asking(true)));
    EXPECT_EQ(offers, 0);
    // The logged-out run must leave the offer unsettled; a shown flag here would keep the second
    // run from asking.
    EXPECT_FALSE(settings.isSyncOfferDialogShown());
    EXPECT_FALSE(settings.isProgressSyncEnabled());

    login.loggedIn = true;
    await(offer.run(asking(true)));
    EXPECT_EQ(offers, 1);
    EXPECT_TRUE(settings.isProgressSyncEnabled());
    EXPECT_EQ(scheduler.immediate, 1);
}

// An empty answer stands for a dialog closed without a choice, as distinct from an explicit false.
struct SyncOfferAnswer {
    const char *name;
    std::optional<bool> answer;
};

class SyncOfferDeclined : public SyncOfferTest, public ::testing::WithParamInterface<SyncOfferAnswer> {};

TEST_P(SyncOfferDeclined, SettlesTheOfferWithSyncOffAndNeverAsksAgain)
{
    holdProgress();
    login.loggedIn = true;
    await(offer.run(asking(GetParam().answer)));
    // This run would accept, so one offer and sync still off prove that the first answer settled
    // the matter.
    await(offer.run(asking(true)));

    EXPECT_EQ(offers, 1);
    EXPECT_TRUE(settings.isSyncOfferDialogShown());
    EXPECT_FALSE(settings.isProgressSyncEnabled());
    EXPECT_EQ(scheduler.immediate, 0);
}

INSTANTIATE_TEST_SUITE_P(Answers, SyncOfferDeclined,
                         ::testing::Values(SyncOfferAnswer{"later", false}, SyncOfferAnswer{"dismissed", std::nullopt}),
                         testing_support::byName);

TEST_F(SyncOfferTest, SyncAlreadyOnNeitherProbesNorAsks)
{
    await(settings.setProgressSyncEnabled(true));
    login.loggedIn = true;
    // A probe that fails shows that it was never asked.
    LocalProgressProbeImpl failingProbe{{[]() -> QCoro::Task<bool> {
        throw std::runtime_error("probed");
        // The co_return is never reached, but it makes the lambda a coroutine, so the exception
        // travels in the task instead of leaving the call itself.
        co_return true;
    }}};
    ShowSyncOfferInteractor guarded{login, settings, failingProbe, requests};

    EXPECT_NO_THROW(await(guarded.run(asking(true))));
    EXPECT_EQ(offers, 0);
    // Having sync on already ends the run without marking the offer as shown.
    EXPECT_FALSE(settings.isSyncOfferDialogShown());
}

TEST_F(SyncOfferTest, ASettledOfferDoesNothingWhateverTheProgress)
{
    await(settings.setSyncOfferDialogShown());
    login.loggedIn = true;
    holdProgress();
    await(offer.run(asking(true)));
    EXPECT_EQ(offers, 0);
    EXPECT_FALSE(settings.isProgressSyncEnabled());
}

class FavoriteToggleTest : public SyncOfferTest {
protected:
    // Needs at least one row in the table, since it takes the element at index 0; tests that
    // expect an empty table count rows instead.
    FavoritesTableData row()
    {
        return db.run([](SqlExecutor &e) {
            return e.selectRows<FavoritesTableData>(QStringLiteral("SELECT * FROM favorites_table")).at(0);
        });
    }
};

TEST_F(FavoriteToggleTest, UnmarkingAndMarkingAgainLeavesOneDirtyFavouriteRowAndNotifiesEachTime)
{
    await(toggle.run(offeredQuestion, true));
    await(toggle.run(offeredQuestion, false));
    // Unmarking keeps the row and only turns its flag off, which is why the later count is 1 and
    // not 2.
    EXPECT_FALSE(row().isFavorite);
    await(toggle.run(offeredQuestion, true));

    EXPECT_EQ(db.count(QStringLiteral("SELECT COUNT(*) FROM favorites_table")), 1);
    const FavoritesTableData stored = row();
    EXPECT_TRUE(stored.isFavorite);
    EXPECT_FALSE(stored.isLearned);
    EXPECT_TRUE(stored.isDirty);
    // Three toggles give three notices: the unmarking counts as a change too.
    EXPECT_EQ(trigger.notices, 3);
}

TEST_F(FavoriteToggleTest, UnmarkingALearnedFavouriteClearsItsLearnedMark)
{
    await(toggle.run(offeredQuestion, true));
    await(favorites.markFavoriteQuestionsLearned({offeredQuestion}));
    await(toggle.run(offeredQuestion, false));

    EXPECT_FALSE(row().isFavorite);
    EXPECT_FALSE(row().isLearned);
}

TEST_F(FavoriteToggleTest, UnmarkingAQuestionWithoutARowWritesNothing)
{
    await(toggle.run(offeredQuestion, false));
    // An unmark changes an existing row but never creates one, so the table stays empty.
    EXPECT_EQ(db.count(QStringLiteral("SELECT COUNT(*) FROM favorites_table")), 0);
}

} // namespace
