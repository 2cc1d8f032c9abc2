// The large course (20,000 questions, 200 themes): installing it from the local fake server against
// fetching the same file with a bare request, then decrypting, parsing and storing its rows with a
// bare SQLCipher loop (target <= 1.3); and loading it into the question cache against a bare loop
// that reads the same rows and decodes their texts, answers and question lists (target <= 1.5), with
// the cache's resident memory per 1,000 questions. Layer and baseline run in every iteration.
//
//   build/ci/tools/bench/courses/courses_bench
#include "bare_content.h"

#include "common/time/system_timer_source.h"
#include "data/content/crypto.h"
#include "data/db/schema/velmora_database.h"
#include "data/repositories/database_questions_repository.h"
#include "data/web/app_settings.h"
#include "data/web/network.h"
#include "data/web/trusted_roots.h"
#include "data/web/web_service.h"
#include "fake_server/content_store.h"
#include "fake_server/course_fixtures.h"
#include "fake_server/fake_server.h"
#include "fake_server/standard_content.h"
#include "fake_server/test_certificate_authority.h"
#include "ratio_counters.h"
#include "resident_bytes.h"
#include "support/await.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>

using namespace tavrimo;
using testing_support::await;

namespace {

using Clock = std::chrono::steady_clock;

const QByteArray kPassphrase = "bench-passphrase-0123456789abc";
const QString kLargeCourseId = QStringLiteral("therapy_full");

testing_support::FixtureCourse largeFixtureCourse()
{
    for (const auto &section : testing_support::standardCatalogue()) {
        for (const auto &course : section.courses) {
            if (course.id == kLargeCourseId)
                return course;
        }
    }
    std::abort();
}

// The fake content storage with the standard content, and a database beside a bare one.
class Environment {
public:
    Environment()
        : fixture(largeFixtureCourse()),
          course(CourseId{fixture.id}, fixture.name, QString(), fixture.fileName, fixture.version,
                 fixture.generatedDate),
          settings(startServer()),
          database(dir.filePath(QStringLiteral("layer.db")), kPassphrase),
          bare(dir.filePath(QStringLiteral("bare.db")).toStdString(), kPassphrase)
    {
        const CourseId id = course.id();
        await(database.batch([id](SqlExecutor &e) {
            e.execute(QStringLiteral("INSERT INTO courses_table VALUES (?1, 'Курс', 'Раздел', 'f.bin', 1, 0, 0, 0, 0)"),
                      {id.id});
        }));
        bare.insertCourse(
            CoursesTableData{id, QStringLiteral("Курс"), QStringLiteral("Раздел"), QStringLiteral("f.bin"), 1});
    }

    // Fetches, decrypts, parses and stores the file the storage serves, without the layer.
    void installBare()
    {
        const QuestionsContent content = questionsContentFromFile(Crypto::decrypt(fetchBare()), course.id());
        bare.db().exec("BEGIN EXCLUSIVE;");
        bare.deleteContent(course.id());
        bare.insertContent(content);
        bare.db().exec("COMMIT;");
    }

    testing_support::FixtureCourse fixture;
    Course course;
    const testing_support::TestCertificateAuthority authority = testing_support::TestCertificateAuthority::generate();
    testing_support::FakeServer server{authority};
    AppSettings settings;
    SystemTimerSource timers;
    Network network{settings, timers};
    // The layer's requests and the bare one trust the same roots: the server's authority is in no default store.
    const QSslConfiguration trusting = testing_support::trustingAuthority(authority.certificate());
    const TrustedRoots trustedRoots{trusting};
    WebService webService{settings, network, trustedRoots, std::chrono::seconds(60)};
    QTemporaryDir dir;
    VelmoraDatabase database;
    BareContent bare;

private:
    // One plain request for the course file, from a manager of its own as the layer's download has.
    QByteArray fetchBare() const
    {
        QNetworkAccessManager manager;
        QNetworkRequest request(QUrl(settings.velmoraUrl() + u'/' + course.fileName()));
        request.setSslConfiguration(trusting);
        QNetworkReply *reply = manager.get(request);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        if (reply->error() != QNetworkReply::NoError)
            std::abort(); // a baseline that fetched nothing would measure nothing
        return reply->readAll();
    }

    QString startServer()
    {
        testing_support::mountContent(server, testing_support::standardContent());
        server.listen();
        return server.hostAndPort();
    }
};

// Made by main and ended before the application object: its server and database threads need it.
Environment *g_environment = nullptr;

Environment &environment()
{
    return *g_environment;
}

void InstallLargeCourse(benchmark::State &state)
{
    Environment &env = environment();
    DatabaseQuestionsRepository repository(env.webService, env.database, env.settings.velmoraUrl());
    Clock::duration bareTime{};
    Clock::duration layerTime{};
    for (auto _ : state) {
        const auto start = Clock::now();
        env.installBare();
        const auto bareDone = Clock::now();
        await(repository.downloadQuestions(env.course));
        layerTime += Clock::now() - bareDone;
        bareTime += bareDone - start;
    }
    tavrimo::reportAgainstBare(state, bareTime, layerTime);
}
BENCHMARK(InstallLargeCourse)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void LoadQuestionCache(benchmark::State &state)
{
    Environment &env = environment();
    const CourseId id = env.course.id();
    {
        DatabaseQuestionsRepository installer(env.webService, env.database, env.settings.velmoraUrl());
        await(installer.downloadQuestions(env.course));
        env.installBare();
    }
    // Measured once, before the iterations free and reuse memory.
    const std::int64_t before = trimmedResidentBytes();
    auto held = std::make_unique<DatabaseQuestionsRepository>(env.webService, env.database, env.settings.velmoraUrl());
    await(held->loadToCache(id));
    const double cacheKbPer1000 =
        double(trimmedResidentBytes() - before) / 1024.0 / (double(env.fixture.questionCount) / 1000.0);
    held.reset();

    Clock::duration bareTime{};
    Clock::duration layerTime{};
    for (auto _ : state) {
        DatabaseQuestionsRepository repository(env.webService, env.database, env.settings.velmoraUrl());
        const auto start = Clock::now();
        // Freed after the timing, as the layer's cache is.
        const BareContent::Decoded decoded = env.bare.decode(id);
        const auto bareDone = Clock::now();
        await(repository.loadToCache(id));
        layerTime += Clock::now() - bareDone;
        bareTime += bareDone - start;
    }
    tavrimo::reportAgainstBare(state, bareTime, layerTime);
    state.counters["cache_rss_kB_per_1000_questions"] = cacheKbPer1000;
}
BENCHMARK(LoadQuestionCache)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Environment env;
    g_environment = &env;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
