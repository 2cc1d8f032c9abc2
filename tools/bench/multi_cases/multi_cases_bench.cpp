// The large course's cases (2,000 cases of 12 questions, long Russian texts):
// - one query of the case search as the worker runs it (target: within a 16 ms frame), against a
//   plain case-insensitive scan of the same texts;
// - installing the cases (decrypt, parse, map, store in one transaction) against decrypting,
//   parsing and writing the same rows with raw SQLCipher inserts (target <= 1.3).
// Layer and baseline run in every iteration.
#include "bare_sqlite.h"
#include "ratio_counters.h"

#include "data/content/crypto.h"
#include "data/db/schema/blob_converters.h"
#include "data/db/schema/content_rows.h"
#include "data/db/schema/multi_case_converters.h"
#include "data/db/schema/multi_case_rows.h"
#include "data/db/schema/velmora_database.h"
#include "fake_server/case_fixtures.h"
#include "fake_server/content_encryption.h"
#include "multicases/data/multi_case_search.h"
#include "multicases/data/multi_cases_file.h"
#include "multicases/data/multi_cases_tables.h"
#include "support/await.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>

using namespace tavrimo;
using testing_support::await;

namespace {

using Clock = std::chrono::steady_clock;

const QByteArray kCasesPassphrase = "bench-passphrase-0123456789abc";
// The same id goes into the generated file, the parsing and the stored rows, so the topics match
// the course row inserted beforehand.
const CourseId kBenchCasesCourse{QStringLiteral("therapy_full")};
constexpr int kBenchCaseCount = 2'000;

// Builds the input in memory: generated cases, serialized and then encrypted, so that both sides
// start from the same bytes.
QByteArray encryptedCasesFile()
{
    const std::string plain =
        testing_support::generatedCases(kBenchCasesCourse.id, kBenchCaseCount, 1).SerializeAsString();
    // The size is passed explicitly because serialized protobuf may contain zero bytes, which
    // would cut off a plain C string.
    return testing_support::encryptContent(QByteArray(plain.data(), qsizetype(plain.size())));
}

// Goes through the same decrypting and parsing as an install, so the searched texts are in the
// form the program holds after reading a file.
MultiCaseList benchCorpus()
{
    MultiCases content = multiCasesFromFile(Crypto::decrypt(encryptedCasesFile()), kBenchCasesCourse);
    return std::make_shared<const std::vector<MultiCaseInfo>>(std::move(content.cases));
}

// The baseline: each text of each case tested as it is stored, markers and all.
int plainScan(const std::vector<MultiCaseInfo> &cases, const QString &query)
{
    int found = 0;
    for (const MultiCaseInfo &info : cases) {
        const MultiCaseDescription &d = info.description;
        bool hit = false;
        for (const QString *text : {&d.situation, &d.complaints, &d.historyOfDisease, &d.status, &d.historyOfLife})
            hit = hit || text->contains(query, Qt::CaseInsensitive);
        // A hit already found short-circuits the later searches. A case whose situation and
        // diagnosis both contain the query adds 1 to the count, not 2.
        for (const auto &extra : d.additionalConditions)
            hit = hit || extra.text.contains(query, Qt::CaseInsensitive);
        hit = hit || (info.diagnosis && info.diagnosis->contains(query, Qt::CaseInsensitive));
        found += hit ? 1 : 0;
    }
    return found;
}

// Runs the plain scan and then the index for the same query in every iteration, adding up each
// side's time separately. Only the loop is measured: making the corpus and the index is left out.
void SearchCases(benchmark::State &state, QString query)
{
    // Static because the library may call this function several times while it chooses an
    // iteration count, and three benchmarks share it. The costly corpus is made once, on the first
    // call.
    static const MultiCaseList corpus = benchCorpus();
    const MultiCaseSearchIndex index(corpus);
    Clock::duration bareTime{};
    Clock::duration layerTime{};
    for (auto _ : state) {
        const auto start = Clock::now();
        // The result is handed to DoNotOptimize so that the compiler can't drop a scan whose count
        // nobody reads.
        benchmark::DoNotOptimize(plainScan(*corpus, query));
        const auto bareDone = Clock::now();
        benchmark::DoNotOptimize(index.search(query).size());
        layerTime += Clock::now() - bareDone;
        bareTime += bareDone - start;
    }
    reportAgainstBare(state, bareTime, layerTime);
    // Only the index's time is averaged here, without the scan: 200 ms over 50 iterations is
    // reported as 4 ms a query.
    state.counters["query_ms"] =
        std::chrono::duration<double, std::milli>(layerTime).count() / double(state.iterations());
}

// Writes the decoded cases with prepared statements and nothing else.
class BareCases {
public:
    // Creates the raw database from the application's own table definitions, so the inserts below
    // meet the same columns and constraints as in the program.
    explicit BareCases(const std::string &path)
        : m_db(path, kCasesPassphrase,
               {&CoursesTableData::table(), &MultiCaseInfoTableData::table(), &MultiCaseVersionTableData::table(),
                &MultiCasesTopicsTableData::table()})
    {
        // The topics belong to a stored course, as in the application's database.
        BareStatement course(m_db, "INSERT INTO courses_table VALUES (?1, 'Курс', 'Раздел', 'f.bin', 1, 0, 1, 0, 0)");
        course.text(1, kBenchCasesCourse.id);
        course.run();
    }

    // Does the whole install by hand, decrypting and parsing included, since the layer's time
    // includes them too.
    void install(const QByteArray &file)
    {
        const MultiCases content = multiCasesFromFile(Crypto::decrypt(file), kBenchCasesCourse);
        // One transaction covers the deletes and all the inserts. Without it SQLite would commit
        // after each statement, and the baseline would mostly measure commits.
        m_db.exec("BEGIN EXCLUSIVE;");
        // The rows of the previous iteration go first, so each run writes a full set into empty
        // tables. The course row stays, as the topics need it.
        m_db.exec("DELETE FROM multi_case_info_table; DELETE FROM multi_case_version_table; "
                  "DELETE FROM multi_cases_topics_table;");
        // Prepared once and run again for each case with new values bound, so parsing the SQL is
        // paid for once and not 2,000 times.
        BareStatement cases(m_db,
                            "INSERT OR REPLACE INTO multi_case_info_table (multi_case_id, course_id, number, "
                            "description, questions, diagnosis) VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
        for (const MultiCaseInfo &info : content.cases) {
            cases.text(1, info.id.id);
            cases.text(2, info.id.courseId.id);
            cases.integer(3, info.number);
            // The program's converters make the blobs, so the cost of encoding the description and
            // the questions is part of the baseline.
            cases.blob(4, MultiCaseDescriptionConverter::toSql(info.description));
            cases.blob(5, MultiCaseQuestionsConverter::toSql(info.questions));
            cases.optionalText(6, info.diagnosis);
            cases.run();
        }
        BareStatement version(m_db,
                              "INSERT OR REPLACE INTO multi_case_version_table (course_id, version) "
                              "VALUES (?1, ?2)");
        version.text(1, kBenchCasesCourse.id);
        version.integer(2, content.version);
        version.run();
        BareStatement topics(m_db,
                             "INSERT OR REPLACE INTO multi_cases_topics_table (id, course_id, topic_name, "
                             "topic_subname, multi_cases_ids) VALUES (?1, ?2, ?3, ?4, ?5)");
        for (const MultiCasesTopic &topic : content.topics) {
            topics.integer(1, topic.id.id);
            topics.text(2, kBenchCasesCourse.id);
            topics.text(3, topic.name);
            topics.optionalText(4, topic.subname);
            // A topic's case ids are kept as one blob in its own row, so a topic takes one insert
            // however many cases it lists.
            topics.blob(5, StringArrayConverter::toSql(topic.multiCasesIds));
            topics.run();
        }
        m_db.exec("COMMIT;");
    }

private:
    BareDatabase m_db;
};

// Installs the same encrypted file through both databases in turn. The databases, their course
// rows and the file are made before the loop, so neither side's time includes them.
void InstallCases(benchmark::State &state)
{
    QTemporaryDir dir;
    VelmoraDatabase database(dir.filePath(QStringLiteral("layer.db")), kCasesPassphrase);
    // Awaited before the loop, so the course is stored by the time the first timed batch saves its
    // topics.
    await(database.batch([](SqlExecutor &e) {
        e.execute(QStringLiteral("INSERT INTO courses_table VALUES (?1, 'Курс', 'Раздел', 'f.bin', 1, 0, 1, 0, 0)"),
                  {kBenchCasesCourse.id});
    }));
    BareCases bare(dir.filePath(QStringLiteral("bare.db")).toStdString());
    const QByteArray file = encryptedCasesFile();
    Clock::duration bareTime{};
    Clock::duration layerTime{};
    for (auto _ : state) {
        const auto start = Clock::now();
        bare.install(file);
        // One clock reading ends the bare part and starts the layer's, so no work between them
        // goes uncounted.
        const auto bareDone = Clock::now();
        // Decrypted and parsed afresh here, although the bare side has just done it: reusing that
        // result would leave the layer with only the writing to pay for.
        const MultiCases content = multiCasesFromFile(Crypto::decrypt(file), kBenchCasesCourse);
        // The batch captures the content by reference, so it has to be awaited before the content
        // goes out of scope at the end of the iteration.
        await(database.batch([&content](SqlExecutor &e) { multi_cases_tables::save(e, kBenchCasesCourse, content); }));
        layerTime += Clock::now() - bareDone;
        bareTime += bareDone - start;
    }
    reportAgainstBare(state, bareTime, layerTime);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // A word in every case, one in a third of the diagnoses' cases, and one found nowhere.
    benchmark::RegisterBenchmark("SearchManyHits", SearchCases, QStringLiteral("жалобами"))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SearchDiagnosis", SearchCases, QStringLiteral("номер 1999"))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SearchNoHit", SearchCases, QStringLiteral("инсулин"))->Unit(benchmark::kMillisecond);
    // An install is slow, so at least three seconds of runs are asked for to steady the mean.
    // Wall-clock time is used because CPU time would leave out the waiting for the batch.
    benchmark::RegisterBenchmark("InstallCases", InstallCases)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(3)
        ->UseRealTime();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
