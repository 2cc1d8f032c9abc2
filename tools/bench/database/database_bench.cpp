// Stores a 20,000-question course with its blocks and sections in one transaction, through the
// database layer and through a bare SQLCipher loop, both in every iteration, and reports the
// ratio of the two (target <= 1.3). Also derives the database's key (the longest step of opening it),
// against the crypto library's own PBKDF2 with the cipher's settings, and checks the course's file whole
// before its first write, against the cipher's own page check on a bare connection.
#include "bare_content.h"

#include "data/db/schema/velmora_database.h"
#include "data/db/sqlite/pbkdf2_sha512.h"
#include "ratio_counters.h"
#include "support/await.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <openssl/evp.h>

using namespace tavrimo;

namespace {

constexpr int kQuestions = 20'000;
const QByteArray kPassphrase = "bench-passphrase-0123456789abc";
const CourseId kCourse{QStringLiteral("bench")};

struct Course {
    CoursesTableData course;
    QuestionsContent content;
};

// Built once, on the first call, and then shared by the benchmarks that store it. Those calls come
// before their measured loops, so making the texts is not timed.
const Course &bigCourse()
{
    static const Course data = [] {
        Course c;
        c.course = {kCourse,
                    QStringLiteral("Терапия"),
                    QStringLiteral("Врачи"),
                    QStringLiteral("bench.bin"),
                    1,
                    1,
                    false,
                    false,
                    true};
        for (int i = 1; i <= kQuestions; ++i) {
            std::vector<QuestionAnswer> answers;
            // Four answers to a question, with only the first flagged true, make 80,000 answers in
            // all.
            for (int a = 1; a <= 4; ++a)
                answers.push_back({a, QStringLiteral("Вариант ответа номер %1 на вопрос %2").arg(a).arg(i), a == 1});
            // Every tenth question has an image link, so 2,000 rows carry text in that column and
            // 18,000 carry none.
            c.content.questions.push_back(
                {i, kCourse, i, QStringLiteral("Текст вопроса номер %1 о лечении пациента").arg(i), std::move(answers),
                 i % 10 == 0 ? std::optional(QStringLiteral("https://img/%1.jpg").arg(i)) : std::nullopt, false});
        }
        // Makes 200 blocks of 100 consecutive questions: block 0 holds 1 to 100 and block 199
        // holds 19,901 to 20,000. The stored ids start at 1.
        for (int block = 0; block < kQuestions / 100; ++block) {
            std::vector<std::int32_t> ids;
            for (int i = 1; i <= 100; ++i)
                ids.push_back(block * 100 + i);
            c.content.blocks.push_back({block + 1, kCourse, block * 100 + 1, block * 100 + 100, ids});
        }
        // Makes 50 sections of 400 questions: the last one starts at 49 * 400 + 1 = 19,601 and
        // ends at 20,000. Each question therefore belongs to exactly one block and one section.
        for (int section = 0; section < 50; ++section) {
            std::vector<std::int32_t> ids;
            for (int i = 1; i <= kQuestions / 50; ++i)
                ids.push_back(section * (kQuestions / 50) + i);
            c.content.sections.push_back(
                {section + 1, kCourse, QStringLiteral("Тема %1").arg(section), std::nullopt, ids});
        }
        return c;
    }();
    return data;
}

// Runs inside a batch, on the executor the batch hands over, so it opens no transaction itself.
// The rows and their order by question must match what storeBare is given, or the ratio compares
// different work.
void storeThroughLayer(SqlExecutor &e, const Course &c)
{
    e.insert(CoursesTableData::table(), c.course.toColumns());
    for (const auto &q : c.content.questions)
        e.insert(QuestionsTableData::table(), q.toColumns());
    for (const auto &r : c.content.blocks)
        e.insert(RangePacksTableData::table(), r.toColumns());
    for (const auto &s : c.content.sections)
        e.insert(SectionedPacksTableData::table(), s.toColumns());
}

// The explicit transaction matters for the comparison: without it SQLite would commit after every
// insert, 20,000 times for the questions alone.
void storeBare(BareContent &bare, const Course &c)
{
    bare.db().exec("BEGIN EXCLUSIVE;");
    bare.insertCourse(c.course);
    bare.insertContent(c.content);
    bare.db().exec("COMMIT;");
}

using Clock = std::chrono::steady_clock;

void StoreCourse(benchmark::State &state)
{
    // Declared before both databases, so it is destroyed after them and the files are closed when
    // the directory is removed.
    QTemporaryDir dir;
    BareContent bare(dir.filePath(QStringLiteral("bare.db")).toStdString(), kPassphrase);
    VelmoraDatabase db(dir.filePath(QStringLiteral("bench.db")), kPassphrase);
    const Course &c = bigCourse();
    testing_support::await(db.getQuestionsCount(kCourse)); // opening is not measured
    Clock::duration bareTime{};
    Clock::duration layerTime{};
    for (auto _ : state) {
        const auto start = Clock::now();
        storeBare(bare, c);
        const auto bareDone = Clock::now();
        // The batch may hold c by reference because await returns only when the work is done, and
        // the course is static anyway.
        testing_support::await(db.batch([&c](SqlExecutor &e) { storeThroughLayer(e, c); }));
        const auto layerDone = Clock::now();
        bareTime += bareDone - start;
        layerTime += layerDone - bareDone;
        // Each turn inserts the same course id again, so both files must lose it first. The two
        // clock sums are already taken; pausing keeps the deletes out of the benchmark's own time
        // as well.
        state.PauseTiming();
        bare.db().exec("DELETE FROM courses_table;");
        testing_support::await(
            db.batch([](SqlExecutor &e) { e.execute(QStringLiteral("DELETE FROM courses_table")); }));
        state.ResumeTiming();
    }
    tavrimo::reportAgainstBare(state, bareTime, layerTime);
}

// Wall time is used because the layer works on a database thread, which the main thread's
// processor time would miss.
BENCHMARK(StoreCourse)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();

// The cipher's key settings for the files it writes: PBKDF2-HMAC-SHA512, 256,000 rounds, 32 bytes.
void DeriveKey(benchmark::State &state)
{
    constexpr int kRounds = 256'000;
    constexpr int kKeyBytes = 32;
    // PBKDF2 gives the same key for the same passphrase, salt, rounds and length, so one fixed
    // salt lets the two results be compared byte for byte.
    const QByteArray salt(16, '\x5a');
    Clock::duration bareTime{};
    Clock::duration layerTime{};
    for (auto _ : state) {
        QByteArray bare(kKeyBytes, Qt::Uninitialized);
        const auto start = Clock::now();
        PKCS5_PBKDF2_HMAC(kPassphrase.constData(), int(kPassphrase.size()),
                          reinterpret_cast<const unsigned char *>(salt.constData()), int(salt.size()), kRounds,
                          EVP_sha512(), kKeyBytes, reinterpret_cast<unsigned char *>(bare.data()));
        const auto bareDone = Clock::now();
        const QByteArray layer = pbkdf2HmacSha512(kPassphrase, salt, kRounds, kKeyBytes);
        layerTime += Clock::now() - bareDone;
        bareTime += bareDone - start;
        // Compared after both clock readings, so the check costs neither side. A mismatch reports
        // an error instead of a ratio between unequal results.
        if (layer != bare)
            state.SkipWithError("the derived keys differ");
    }
    tavrimo::reportAgainstBare(state, bareTime, layerTime);
}

BENCHMARK(DeriveKey)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();

// The check a connection makes before its first write, once: every page against its authentication code.
void CheckFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("velmora.db"));
    {
        VelmoraDatabase db(path, kPassphrase);
        testing_support::await(db.batch([](SqlExecutor &e) { storeThroughLayer(e, bigCourse()); }));
    }
    BareContent bare(path.toStdString(), kPassphrase);
    Clock::duration bareTime{};
    Clock::duration layerTime{};
    for (auto _ : state) {
        state.PauseTiming();
        VelmoraDatabase db(path, kPassphrase);
        testing_support::await(db.getQuestionsCount(kCourse)); // opening is not measured
        state.ResumeTiming();
        const auto start = Clock::now();
        bare.db().exec("PRAGMA cipher_integrity_check;");
        const auto bareDone = Clock::now();
        testing_support::await(db.ensureSound());
        layerTime += Clock::now() - bareDone;
        bareTime += bareDone - start;
    }
    tavrimo::reportAgainstBare(state, bareTime, layerTime);
}

BENCHMARK(CheckFile)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // The application object comes first, and so outlives everything the benchmarks create and
    // wait for. The benchmarks themselves were registered by the BENCHMARK macros before main
    // began.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
