/*
 * Checks that a server reply of mixed deltas is applied to the local tables as one unit. Each test
 * plants rows with raw SQL, hands the interactor a set of channels, an atomic operation and a fake
 * crash reporter, runs a reply and then inspects the tables. A reply either lands completely or
 * changes nothing, whether it stops at a refused write or at a delta that no channel handles.
 */
#include "data/db/database_fixture.h"
#include "data/db/schema/atomic_operation.h"
#include "data/progress_sync/apply_progress_delta_interactor.h"
#include "data/progress_sync/progress_sync_channels.h"
#include "support/fake_crash_reporter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace tavrimo;
using namespace testing_support;

const CourseId kDeltaCourse{QStringLiteral("cardio")};

class ApplyProgressDeltaTest : public DatabaseFixture {
protected:
    qint64 count(const QString &table)
    {
        // A table name can't be bound as an SQL parameter, so it is joined into the text; pass
        // only literal names.
        return run([table](SqlExecutor &e) {
            qint64 n = 0;
            e.select(QStringLiteral("SELECT COUNT(*) FROM ") + table, {},
                     [&](const SqliteStatement &s) { n = s.integer(0); });
            return n;
        });
    }

    void execute(const QString &sql)
    {
        run([sql](SqlExecutor &e) { e.execute(sql); });
    }

    // Must stay declared before atomic, which is built from this reference, because members are
    // initialised in declaration order.
    VelmoraDatabase &database = open();
    DriftAtomicOperation atomic{database};
    FakeCrashReporter crashReporter;
};

TEST_F(ApplyProgressDeltaTest, AFullReplacementEmptiesEveryTableOfEveryCourseAndFillsItFromTheReply)
{
    execute(QStringLiteral("INSERT INTO favorites_table (updated_at_ms, is_dirty, question_id, course_id, is_favorite, "
                           "is_learned) VALUES (5, 1, 1, 'neuro', 1, 0)"));
    execute(QStringLiteral("INSERT INTO mistakes_table (updated_at_ms, is_dirty, question_id, course_id, have_mistake, "
                           "mistake_count) VALUES (5, 0, 2, 'cardio', 1, 3)"));
    ApplyProgressDeltaInteractor applier(createProgressSyncChannels(db()), atomic, crashReporter);

    // The true asks for a full replacement. The reply names only cardio, yet the dirty neuro row
    // must go too: one favourite removed and one added leaves 1, where a merge would give 2.
    // Mistakes has no delta in the reply and ends at 0.
    await(applier.run({FavoriteQuestionDelta{{7, kDeltaCourse}, true, false}}, 100, true, 200));

    EXPECT_EQ(count(QStringLiteral("favorites_table")), 1);
    EXPECT_EQ(count(QStringLiteral("mistakes_table")), 0);
}

TEST_F(ApplyProgressDeltaTest, AFailureInAnyTableLeavesEveryTableAsItWas)
{
    execute(QStringLiteral("INSERT INTO favorites_table (updated_at_ms, is_dirty, question_id, course_id, is_favorite, "
                           "is_learned) VALUES (5, 1, 1, 'neuro', 1, 0)"));
    // The last channel's table refuses writes; the earlier channels have already written.
    execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON practice_question_frequencies_table "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    ApplyProgressDeltaInteractor applier(createProgressSyncChannels(db()), atomic, crashReporter);

    // The trigger fires on inserts only, so the reply needs a delta for that table to make the run
    // fail.
    EXPECT_ANY_THROW(await(applier.run(
        {FavoriteQuestionDelta{{7, kDeltaCourse}, true, false}, PracticeQuestionRarityDelta{{1, kDeltaCourse}, 1}}, 100,
        true, 200)));

    // This count alone can't prove the rollback: a replacement that was kept would also leave one
    // row, the cardio one.
    EXPECT_EQ(count(QStringLiteral("favorites_table")), 1);
    // Looks for the original row itself. If it had been deleted the callback would not run and n
    // would stay 0, and a cleaned row would give 0 as well, so 1 means that it is back unchanged.
    const auto dirty = run([](SqlExecutor &e) {
        qint64 n = 0;
        e.select(QStringLiteral("SELECT is_dirty FROM favorites_table WHERE course_id = 'neuro'"), {},
                 [&](const SqliteStatement &s) { n = s.integer(0); });
        return n;
    });
    EXPECT_EQ(dirty, 1);
}

TEST_F(ApplyProgressDeltaTest, ADeltaWithoutAChannelRefusesTheWholeReply)
{
    execute(QStringLiteral("INSERT INTO favorites_table (updated_at_ms, is_dirty, question_id, course_id, is_favorite, "
                           "is_learned) VALUES (5, 1, 1, 'neuro', 1, 0)"));
    ProgressSyncChannels withoutStations = createProgressSyncChannels(db());
    // Uses the delta kind as the index, which holds because the channels are ordered by kind.
    // After the erase, later channels sit one place lower.
    withoutStations.erase(withoutStations.begin() + long(deltaKindOf<PracticeStationProgressDelta>()));
    ApplyProgressDeltaInteractor applier(withoutStations, atomic, crashReporter);

    try {
        await(applier.run({FavoriteQuestionDelta{{7, kDeltaCourse}, true, false},
                           PracticeStationProgressDelta{{5, kDeltaCourse}, true}},
                          100, false, 200));
        // Without this the test would pass when run returns normally.
        FAIL() << "no error";
    } catch (const UnknownSyncChannelException &error) {
        EXPECT_THAT(error.what(), ::testing::StartsWith("UnknownSyncChannelException: PracticeStationProgressDelta ("));
    }
    // Still only the neuro row. Had the favourite delta been written before the unknown one was
    // met, the count would be 2.
    EXPECT_EQ(count(QStringLiteral("favorites_table")), 1);
    // Stops the test here when nothing was captured, since constFirst needs a non-empty list.
    ASSERT_EQ(crashReporter.captured.size(), 1);
    const FakeCrashReporter::Captured &report = crashReporter.captured.constFirst();
    EXPECT_TRUE(
        report.message.startsWith(QStringLiteral("UnknownSyncChannelException: PracticeStationProgressDelta (")));
    const QVariantMap sync = report.context.value(QStringLiteral("sync")).toMap();
    EXPECT_EQ(sync.value(QStringLiteral("where")).toString(), QStringLiteral("applying response part"));
    EXPECT_EQ(sync.value(QStringLiteral("deltaType")).toString(), QStringLiteral("PracticeStationProgressDelta"));
    // The report lists the channels that were present, so the erased kind must not be among them.
    EXPECT_FALSE(sync.value(QStringLiteral("registered"))
                     .toStringList()
                     .contains(QStringLiteral("PracticeStationProgressDelta")));
    EXPECT_EQ(report.context.value(QStringLiteral("tags")).toMap().value(QStringLiteral("sync")).toString(),
              QStringLiteral("missing_channel"));
}

} // namespace
