/*
 * Checks each progress channel against a real database: how it stores its share of a server reply,
 * which rows it offers for the next request and how it clears its table. The dirty flag drives the
 * exchange, as dirty rows are sent and a reply leaves them clean unless they changed after the
 * sync time. The table names, the sample deltas and the created channels are matched by index, so
 * their orders must agree.
 */
#include "data/db/database_fixture.h"
#include "data/db/schema/multi_case_rows.h"
#include "data/db/schema/progress_rows.h"
#include "data/progress_sync/progress_sync_channels.h"

#include <gtest/gtest.h>

namespace {

using namespace tavrimo;
using namespace testing_support;

const CourseId kChannelCourse{QStringLiteral("cardio")};
// Lies below the server time, so an expected marker shows which of the two clocks was written:
// 10,000 or close to it for the sync time, 50,000 for the server's.
constexpr qint64 kSyncAtMs = 10'000;
constexpr qint64 kServerNowMs = 50'000;

// Entry i is the table behind channel i; a new channel needs its table at the same position here.
const QStringList kTables{
    QStringLiteral("questions_pack_user_progress_table"), QStringLiteral("favorites_table"),
    QStringLiteral("questions_frequencies_table"),        QStringLiteral("mistakes_table"),
    QStringLiteral("multi_cases_favorites_table"),        QStringLiteral("multi_case_user_progress_table"),
    QStringLiteral("practice_station_progress_table"),    QStringLiteral("practice_question_frequencies_table")};

// One delta of each kind, in the channel order.
const ProgressDeltas kOneOfEach{
    CompletedBlockDelta{{3, kChannelCourse, true}, true, 87},
    FavoriteQuestionDelta{{7, kChannelCourse}, true, true},
    QuestionRarityDelta{{7, kChannelCourse}, 12},
    QuestionMistakeDelta{{9, kChannelCourse}, true, 4},
    FavoriteMultiCaseDelta{{QStringLiteral("case-12"), kChannelCourse}, true},
    MultiCaseProgressDelta{{QStringLiteral("case-12"), kChannelCourse}, MultiCaseMedal::silver, 8, 10},
    PracticeStationProgressDelta{{5, kChannelCourse}, true},
    PracticeQuestionRarityDelta{{11, kChannelCourse}, 2},
};

class ChannelsTest : public DatabaseFixture {
protected:
    ChannelsTest() { channels = createProgressSyncChannels(open()); }

    void apply(ProgressSyncChannel &channel, ProgressDeltas deltas)
    {
        // The channel takes the deltas by value, so a caller's list such as kOneOfEach stays
        // intact for the next channel.
        await(channel.applyResponsePart(std::move(deltas), kSyncAtMs, kServerNowMs));
    }

    // (updated_at_ms, is_dirty) of the table's only row.
    std::pair<qint64, bool> marker(const QString &table)
    {
        return run([table](SqlExecutor &e) {
            // With no row the callback never runs and the time stays -1, which matches no expected
            // marker. With several rows the last one read would win, so use it on single-row
            // tables.
            std::pair<qint64, bool> m{-1, false};
            e.select(QStringLiteral("SELECT updated_at_ms, is_dirty FROM ") + table, {}, [&](const SqliteStatement &s) {
                m = {s.integer(0), s.integer(1) != 0};
            });
            return m;
        });
    }

    qint64 count(const QString &table)
    {
        return run([table](SqlExecutor &e) {
            qint64 n = 0;
            e.select(QStringLiteral("SELECT COUNT(*) FROM ") + table, {},
                     [&](const SqliteStatement &s) { n = s.integer(0); });
            return n;
        });
    }

    void execute(const QString &sql, SqlParams params = {})
    {
        run([sql, params](SqlExecutor &e) { e.execute(sql, params); });
    }

    ProgressSyncChannels channels;
};

TEST_F(ChannelsTest, EachChannelWritesItsRowCleanAndSendsItBackOnceDirty)
{
    // Guards the indexing below, which reads both lists at the same position.
    ASSERT_EQ(channels.size(), kOneOfEach.size());
    for (std::size_t i = 0; i < kOneOfEach.size(); ++i) {
        SCOPED_TRACE(kTables[int(i)].toStdString());
        ProgressSyncChannel &channel = *channels[i];
        EXPECT_EQ(channel.kind(), deltaKind(kOneOfEach[i]));

        // The whole reply goes to every channel; each takes only its own kind.
        apply(channel, kOneOfEach);
        // One row from a reply of eight deltas: the other seven were passed over.
        EXPECT_EQ(count(kTables[int(i)]), 1);
        EXPECT_EQ(marker(kTables[int(i)]), std::pair(kServerNowMs, false));
        // A row that came from the server is clean, so it isn't sent back.
        EXPECT_TRUE(await(channel.buildRequestPart()).empty());

        // Changes the flag alone, so the request part must rebuild the delta from the values
        // stored by the reply.
        execute(QStringLiteral("UPDATE %1 SET is_dirty = 1").arg(kTables[int(i)]));
        // Full equality covers each field's round trip, for example the 87 of the completed block
        // and the 8 and 10 of the multi case.
        EXPECT_EQ(await(channel.buildRequestPart()), ProgressDeltas{kOneOfEach[i]});

        await(channel.clearLocal());
        EXPECT_EQ(count(kTables[int(i)]), 0);
    }
}

TEST_F(ChannelsTest, MissingResultsAreSentAsZero)
{
    // Inserted directly because the deltas carry plain numbers, so applying one would not leave a
    // NULL here.
    execute(
        QStringLiteral("INSERT INTO questions_pack_user_progress_table (updated_at_ms, is_dirty, pack_id, course_id, "
                       "is_section, best_result, is_completed) VALUES (1, 1, 3, 'cardio', 0, NULL, 1)"));
    execute(
        QStringLiteral("INSERT INTO multi_case_user_progress_table (updated_at_ms, is_dirty, multi_case_id, course_id, "
                       "medal, best_exam_result) VALUES (1, 1, 'case-1', 'cardio', 'gold', NULL)"));

    EXPECT_EQ(await(channels[0]->buildRequestPart()),
              (ProgressDeltas{CompletedBlockDelta{{3, kChannelCourse, false}, true, 0}}));
    // One NULL column yields two zeros in the delta, while the medal is still sent as gold.
    EXPECT_EQ(await(channels[5]->buildRequestPart()),
              (ProgressDeltas{
                  MultiCaseProgressDelta{{QStringLiteral("case-1"), kChannelCourse}, MultiCaseMedal::gold, 0, 0}}));
}

TEST_F(ChannelsTest, CleansRowsChangedUpToTheSyncTimeAndKeepsLaterChanges)
{
    // The local row starts with 2 mistakes and the reply carries 6, so expectedMistakes tells
    // which side won.
    struct Case {
        const char *name;
        qint64 localChangeAtMs;
        bool carriedByReply;
        int expectedMistakes;
        std::pair<qint64, bool> expectedMarker;
    };
    // The limit is inclusive: a change at 10,000 is cleaned and stamped 50,000, while one at
    // 10,001 keeps its own time and stays dirty. The reply's value is taken only on the near side
    // of that limit, so 9,995 ends with 6 mistakes and 10,001 keeps 2.
    const Case cases[] = {
        {"changed at the sync time, not in the reply", kSyncAtMs, false, 2, {kServerNowMs, false}},
        {"changed after the sync time, not in the reply", kSyncAtMs + 1, false, 2, {kSyncAtMs + 1, true}},
        {"changed before the sync time, in the reply", kSyncAtMs - 5, true, 6, {kServerNowMs, false}},
        // Written while the exchange was in flight: the newer local value wins and goes out next time.
        {"changed after the sync time, in the reply", kSyncAtMs + 1, true, 2, {kSyncAtMs + 1, true}},
    };
    ProgressSyncChannel &mistakes = *channels[3];
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a table with exactly one row, as the marker and the row check both
        // assume it.
        await(mistakes.clearLocal());
        execute(
            QStringLiteral("INSERT INTO mistakes_table (updated_at_ms, is_dirty, question_id, course_id, have_mistake, "
                           "mistake_count) VALUES (?1, 1, 9, 'cardio', 1, 2)"),
            {std::int64_t(c.localChangeAtMs)});
        ProgressDeltas reply;
        if (c.carriedByReply)
            reply.push_back(QuestionMistakeDelta{{9, kChannelCourse}, true, 6});

        // Runs even when the reply is empty, since cleaning the rows already sent doesn't depend
        // on the server returning them.
        apply(mistakes, reply);

        const auto rows = run([](SqlExecutor &e) {
            return e.selectRows<MistakesTableData>(QStringLiteral("SELECT * FROM mistakes_table"));
        });
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].mistakeCount, c.expectedMistakes);
        EXPECT_EQ(marker(QStringLiteral("mistakes_table")), c.expectedMarker);
    }
}

TEST_F(ChannelsTest, AReplyRowForACleanRowUpdatesItAndLeavesItClean)
{
    // A clean row may carry a time later than this exchange's: the server's clock of the one before.
    for (const qint64 cleanedAtMs : {qint64(5), kServerNowMs}) {
        SCOPED_TRACE(cleanedAtMs);
        // Removes the row of the previous pass, so that each starting time is tested on its own.
        await(channels[1]->clearLocal());
        execute(QStringLiteral("INSERT INTO favorites_table (updated_at_ms, is_dirty, question_id, course_id, "
                               "is_favorite, is_learned) VALUES (?1, 0, 7, 'cardio', 1, 0)"),
                {std::int64_t(cleanedAtMs)});

        // Both flags are the opposite of the stored ones, so a reply that was ignored would show
        // in either field.
        apply(*channels[1], {FavoriteQuestionDelta{{7, kChannelCourse}, false, true}});

        const auto rows = run([](SqlExecutor &e) {
            return e.selectRows<FavoritesTableData>(QStringLiteral("SELECT * FROM favorites_table"));
        });
        ASSERT_EQ(rows.size(), 1u);
        // Both starting times, 5 and 50,000, end at 9,999, one below the sync time. The second
        // shows that a late time shields only dirty rows: on a clean row there is no local change
        // to keep, so the reply is applied.
        EXPECT_EQ(rows[0], (FavoritesTableData{kSyncAtMs - 1, false, 7, kChannelCourse, false, true}));
    }
}

TEST_F(ChannelsTest, ClearingRemovesTheRowsOfEveryCourseDirtyOrNot)
{
    // One clean cardio row and one dirty neuro row, so a clear limited by course or by flag would
    // leave a row behind.
    execute(QStringLiteral("INSERT INTO favorites_table (updated_at_ms, is_dirty, question_id, course_id, is_favorite, "
                           "is_learned) VALUES (5, 0, 7, 'cardio', 1, 0), (6, 1, 7, 'neuro', 1, 0)"));
    await(channels[1]->clearLocal());
    EXPECT_EQ(count(QStringLiteral("favorites_table")), 0);
}

} // namespace
