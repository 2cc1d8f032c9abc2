// Applies a sync reply of 20,000 deltas (favourites, mistakes, frequencies and pack results,
// 5,000 each) to the eight progress tables in one transaction, through the channels and through
// a bare SQLCipher upsert loop, both in every iteration, and reports the ratio of the two
// (target <= 1.5).
#include "bare_sqlite.h"

#include "data/db/schema/atomic_operation.h"
#include "data/db/schema/multi_case_rows.h"
#include "data/db/schema/progress_rows.h"
#include "data/db/schema/velmora_database.h"
#include "data/progress_sync/apply_progress_delta_interactor.h"
#include "data/progress_sync/progress_sync_channels.h"
#include "ratio_counters.h"
#include "support/await.h"
#include "support/fake_crash_reporter.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>

using namespace tavrimo;

namespace {

constexpr int kPerKind = 5'000;
// Both sides stamp against this moment. The bare upserts write kSyncAtMs - 1 (1,699,999,999,999),
// which the cleaning's `updated_at_ms <= kSyncAtMs` still covers, and the cleaning then moves rows
// to kServerNowMs, 500 ms later.
constexpr qint64 kSyncAtMs = 1'700'000'000'000;
constexpr qint64 kServerNowMs = kSyncAtMs + 500;
const QByteArray kPassphrase = "bench-passphrase-0123456789abc";
const CourseId kCourse{QStringLiteral("bench")};

// Built on the first call and kept, so both sides read the same list and making it stays out of
// the times as long as the first call comes before the timed loop.
const ProgressDeltas &bigReply()
{
    static const ProgressDeltas deltas = [] {
        ProgressDeltas d;
        // The four kinds alternate, so neither side gets its rows sorted by table. Ids run from 1
        // to 5,000 within a kind, which keeps the upsert keys unique inside one reply.
        for (int i = 1; i <= kPerKind; ++i) {
            // For example, i = 250 gives a section (even), not finished (250 % 3 is 1), with a
            // best result of 50.
            d.emplace_back(CompletedBlockDelta{{i, kCourse, i % 2 == 0}, i % 3 == 0, i % 100});
            d.emplace_back(FavoriteQuestionDelta{{i, kCourse}, true, i % 2 == 0});
            d.emplace_back(QuestionMistakeDelta{{i, kCourse}, true, i % 7});
            d.emplace_back(QuestionRarityDelta{{i, kCourse}, i % 11});
        }
        return d;
    }();
    return deltas;
}

// The bare engine: one prepared upsert per table, values bound in a loop, then the cleaning.
class BareApply {
public:
    // Uses the same passphrase as the layer's database, so encryption costs fall on both sides of
    // the ratio.
    explicit BareApply(const std::string &path)
        : m_db(path, kPassphrase,
               {&QuestionsPackUserProgressTableData::table(), &FavoritesTableData::table(), &MistakesTableData::table(),
                &QuestionsFrequenciesTableData::table()})
    {
    }

    void apply(const ProgressDeltas &deltas)
    {
        // One transaction around everything means one commit for 20,000 upserts; without it SQLite
        // would commit after each statement. EXCLUSIVE takes the lock at the start rather than at
        // the first write.
        m_db.exec("BEGIN EXCLUSIVE;");
        {
            // The statements live only in this inner block, so they are gone before the cleaning
            // and the COMMIT. They are made anew in each apply, which puts their preparation
            // inside the bare time.
            BareStatement blocks(
                m_db,
                "INSERT INTO questions_pack_user_progress_table (updated_at_ms, pack_id, course_id, is_section, "
                "best_result, is_completed) VALUES (?,?,?,?,?,?) ON CONFLICT (pack_id, course_id, is_section) "
                "DO UPDATE SET updated_at_ms = excluded.updated_at_ms, best_result = excluded.best_result, "
                "is_completed = excluded.is_completed");
            BareStatement favourites(
                m_db,
                "INSERT INTO favorites_table (updated_at_ms, question_id, course_id, is_favorite, is_learned) "
                "VALUES (?,?,?,?,?) ON CONFLICT (question_id, course_id) DO UPDATE SET updated_at_ms = "
                "excluded.updated_at_ms, is_favorite = excluded.is_favorite, is_learned = excluded.is_learned");
            BareStatement mistakes(
                m_db,
                "INSERT INTO mistakes_table (updated_at_ms, question_id, course_id, have_mistake, mistake_count) "
                "VALUES (?,?,?,?,?) ON CONFLICT (question_id, course_id) DO UPDATE SET updated_at_ms = "
                "excluded.updated_at_ms, have_mistake = excluded.have_mistake, mistake_count = "
                "excluded.mistake_count");
            BareStatement frequencies(
                m_db,
                "INSERT INTO questions_frequencies_table (updated_at_ms, question_id, course_id, drops_count) "
                "VALUES (?,?,?,?) ON CONFLICT (question_id, course_id) DO UPDATE SET updated_at_ms = "
                "excluded.updated_at_ms, drops_count = excluded.drops_count");
            // A delta of any other kind would match no branch and be passed over; bigReply makes
            // only these four.
            for (const ProgressDelta &delta : deltas) {
                if (const auto *d = std::get_if<CompletedBlockDelta>(&delta))
                    upsert(blocks, {kSyncAtMs - 1, d->id.id}, d->id.courseId,
                           {d->id.isSection, d->bestPercent, d->isFinished});
                else if (const auto *d = std::get_if<FavoriteQuestionDelta>(&delta))
                    upsert(favourites, {kSyncAtMs - 1, d->id.id}, d->id.courseId, {d->isFavorite, d->isLearned});
                else if (const auto *d = std::get_if<QuestionMistakeDelta>(&delta))
                    upsert(mistakes, {kSyncAtMs - 1, d->id.id}, d->id.courseId, {d->haveMistake, d->mistakeCount});
                else if (const auto *d = std::get_if<QuestionRarityDelta>(&delta))
                    upsert(frequencies, {kSyncAtMs - 1, d->id.id}, d->id.courseId, {d->appearancesCount});
            }
        }
        for (const char *table : {"questions_pack_user_progress_table", "favorites_table", "mistakes_table",
                                  "questions_frequencies_table"}) {
            // Only dirty rows stamped no later than the sync are cleaned, so a row changed after
            // it would stay dirty. Table names cannot be bound as parameters, hence the joined
            // text.
            const QByteArray sql = QByteArray("UPDATE ") + table
                + " SET is_dirty = 0, updated_at_ms = " + QByteArray::number(kServerNowMs)
                + " WHERE is_dirty = 1 AND updated_at_ms <= " + QByteArray::number(kSyncAtMs);
            m_db.exec(sql.constData());
        }
        m_db.exec("COMMIT;");
    }

private:
    // Leading integers, the course id, trailing integers.
    static void upsert(BareStatement &s, std::initializer_list<qint64> head, const CourseId &course,
                       std::initializer_list<qint64> tail)
    {
        // SQLite numbers parameters from 1. For a pack the head takes 1 and 2, the course id 3 and
        // the tail 4 to 6, so the arguments must follow the column order of the INSERT. Booleans
        // are bound as 0 or 1.
        int i = 1;
        for (qint64 v : head)
            s.integer(i++, v);
        s.text(i++, course.id);
        for (qint64 v : tail)
            s.integer(i++, v);
        s.run();
    }

    // Stays open between applies, so opening the file is not part of the bare time.
    BareDatabase m_db;
};

using Clock = std::chrono::steady_clock;

// Each call starts with new database files: its first iteration inserts the rows, and later ones
// meet the same keys and take the ON CONFLICT path.
void ApplySyncReply(benchmark::State &state)
{
    // Declared before both databases so that it is destroyed after them, when their files are no
    // longer in use.
    QTemporaryDir dir;
    BareApply bare(dir.filePath(QStringLiteral("bare.db")).toStdString());
    VelmoraDatabase db(dir.filePath(QStringLiteral("bench.db")), kPassphrase);
    DriftAtomicOperation atomic(db);
    FakeCrashReporter crashReporter;
    ApplyProgressDeltaInteractor applier(createProgressSyncChannels(db), atomic, crashReporter);
    const ProgressDeltas &reply = bigReply();
    testing_support::await(db.getQuestionsCount(kCourse)); // opening is not measured
    Clock::duration bareTime{};
    Clock::duration layerTime{};
    for (auto _ : state) {
        // Three readings bound two adjoining spans: bareDone ends the bare one and starts the
        // layer's.
        const auto start = Clock::now();
        bare.apply(reply);
        const auto bareDone = Clock::now();
        // Waits for the run to complete, so the layer's span holds the whole apply and not just
        // its launch. It gets the same sync and server times as the bare side.
        testing_support::await(applier.run(reply, kSyncAtMs, false, kServerNowMs));
        const auto layerDone = Clock::now();
        bareTime += bareDone - start;
        layerTime += layerDone - bareDone;
    }
    tavrimo::reportAgainstBare(state, bareTime, layerTime);
}

// Wall time is used because CPU time of this thread would miss work done elsewhere while it waits.
// Iterations are added until about three seconds have been measured.
BENCHMARK(ApplySyncReply)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // Created before the benchmarks run and alive until they end, as Qt's event delivery needs an
    // application object.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
