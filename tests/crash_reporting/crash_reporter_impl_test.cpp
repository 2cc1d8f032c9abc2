/*
 * Drives a crash reporter against a local HTTP server and a temporary outbox directory, and checks
 * what is posted and what stays on disk. A captured error becomes a file in the outbox, start
 * gives the reporter its endpoint, and flush sends what is waiting; a file goes away once the
 * server has answered 200. Tests read the posted JSON from the server's request list and the
 * remaining files from the directory. Log messages are gathered in a global list, so that tests
 * can check that the key does not appear in them.
 */
#include "crash_reporting/crash_reporter_impl.h"
#include "data/api/server_api_errors.h"
#include "data/web/web_service_errors.h"
#include "local_http_server.h"
#include "support/await.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <memory>

using namespace tavrimo;
using namespace std::chrono_literals;
using testing_support::await;

namespace {

constexpr char kReporterKey[] = "0123456789abcdef0123456789abcdef";

// Global because a Qt message handler is a plain function and cannot carry the fixture. SetUp
// empties it, so lines from an earlier test do not count.
QStringList g_logged;

void keepMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_logged.append(message);
}

class CrashReporterImplTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(outbox.isValid());
        g_logged.clear();
        // Installed before the reporter is made, so messages from its construction are gathered
        // too.
        m_previousHandler = qInstallMessageHandler(keepMessage);
        reporter = makeReporter();
    }

    // GoogleTest runs this even when the assertion in SetUp fails. The saved pointer is then still
    // null, which makes Qt return to its default handler.
    void TearDown() override { qInstallMessageHandler(m_previousHandler); }

    // Reporters made here share the fixture's directory, so a second one finds the files that the
    // first left behind.
    std::unique_ptr<CrashReporterImpl> makeReporter() const
    {
        return std::make_unique<CrashReporterImpl>(outbox.path(), 300ms);
    }

    // The key is the user part of the URL and the path is 7, which comes back in the posted path
    // /api/7/store/. The server must be listening already, since its port is chosen at run time.
    QString endpoint() const { return QStringLiteral("http://%1@127.0.0.1:%2/7").arg(kReporterKey).arg(server.port()); }

    void start(CrashReporterImpl &r) { await(r.start(endpoint(), {})); }

    QStringList outboxFiles() const { return QDir(outbox.path()).entryList(QDir::Files); }

    // The index must be below the number of received requests. A body that is not a JSON object
    // gives an empty object, so checks on its fields fail without a crash. The const return type
    // makes posted(i)["x"] use the reading operator[]; the other overload would insert a missing
    // key.
    const QJsonObject posted(qsizetype i) const { return QJsonDocument::fromJson(server.requests.at(i).body).object(); }

    QTemporaryDir outbox;
    LocalHttpServer server;
    // Declared after the outbox directory and the server, so it is destroyed before both.
    std::unique_ptr<CrashReporterImpl> reporter;

private:
    QtMessageHandler m_previousHandler = nullptr;
};

TEST_F(CrashReporterImplTest, PostsACapturedErrorWithItsTrailAndRemovesItOnceAccepted)
{
    start(*reporter);
    reporter->addBreadcrumb("screen_opened", "navigation", {{"screen", "home"}}, "navigation");
    reporter->setUserId("user-1");
    reporter->captureException(std::runtime_error("sync failed"), {{"where", "sync"}});
    await(reporter->flush());

    ASSERT_EQ(server.requests.size(), 1);
    const LocalHttpServer::Request &request = server.requests[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/api/7/store/");
    EXPECT_TRUE(request.headers.value("x-report-auth").contains(kReporterKey));
    // The key is the user part of the endpoint URL and must not also go out as an HTTP login.
    EXPECT_FALSE(request.headers.contains("authorization"));

    const QJsonObject event = posted(0);
    EXPECT_EQ(event["exception"]["type"], "std::runtime_error");
    EXPECT_EQ(event["exception"]["value"], "sync failed");
    EXPECT_EQ(event["extra"]["where"], "sync");
    EXPECT_EQ(event["user"]["id"], "user-1");
    EXPECT_EQ(event["event_id"].toString().size(), 32);
    const QJsonArray trail = event["breadcrumbs"].toArray();
    ASSERT_EQ(trail.size(), 1);
    EXPECT_EQ(trail[0]["message"], "screen_opened");
    EXPECT_EQ(trail[0]["category"], "navigation");
    EXPECT_EQ(trail[0]["type"], "navigation");
    // addBreadcrumb was given no level, so the reporter fills in info itself.
    EXPECT_EQ(trail[0]["level"], "info");
    EXPECT_EQ(trail[0]["data"]["screen"], "home");

    EXPECT_TRUE(outboxFiles().isEmpty());
}

struct FailureCase {
    const char *name;
    // The status the server answers with, or 0 to leave the request unanswered.
    int status;
};

class CrashReporterFailureTest : public CrashReporterImplTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(CrashReporterFailureTest, KeepsTheEventUntilTheHostAcceptsIt)
{
    server.status = GetParam().status;
    start(*reporter);
    reporter->captureException(std::runtime_error("first"));
    await(reporter->flush());
    // One flush makes one attempt: the failed event is not sent again until the next flush, and
    // its file stays.
    EXPECT_EQ(server.requests.size(), 1);
    EXPECT_EQ(outboxFiles().size(), 1);
    // The key is part of the endpoint URL, so a message about a failed request could easily carry
    // it into the log.
    for (const QString &line : g_logged)
        EXPECT_FALSE(line.contains(kReporterKey)) << line.toStdString();

    server.status = 200;
    await(reporter->flush());
    EXPECT_TRUE(outboxFiles().isEmpty());
    ASSERT_EQ(server.requests.size(), 2);
    // Request 0 was the failed attempt. Request 1 comes from the stored file and must hold the
    // same error.
    EXPECT_EQ(posted(1)["exception"]["value"], "first");
}

// A redirect counts as a failure just like 500 or 403: the event is neither followed to another
// address nor taken as delivered.
INSTANTIATE_TEST_SUITE_P(Failures, CrashReporterFailureTest,
                         ::testing::Values(FailureCase{"server_error", 500}, FailureCase{"rejected", 403},
                                           FailureCase{"redirect", 302}, FailureCase{"no_answer", 0}),
                         [](const auto &info) { return std::string(info.param.name); });

// What a server or the network answers is no fault of the program, whichever path met it and however it is handed
// over: only the faults reach the outbox and the host.
TEST_F(CrashReporterImplTest, AFailedExchangeIsNeverReported)
{
    const std::function<void(CrashReporter &)> failures[] = {
        [](CrashReporter &r) {
            r.captureException(TokenExpiredServerApiError(), {{"work", "progress sync"}});
        },
        [](CrashReporter &r) { r.captureException(NotAuthorizedServerApiError()); },
        [](CrashReporter &r) { r.captureException(ServerApiCommonError(503, QStringLiteral("<html>"))); },
        [](CrashReporter &r) {
            r.captureException(ServerApiTransportError(QNetworkReply::RemoteHostClosedError, "Connection closed"));
        },
        [](CrashReporter &r) { r.captureException(NoInternetConnectionException()); },
        [](CrashReporter &r) { r.captureException(ResourceNotFoundException()); },
        [](CrashReporter &r) { r.captureException(ContentServerException(500)); },
        [](CrashReporter &r) { r.captureException(ContentTransferException(QStringLiteral("timeout"))); },
    };
    const std::function<void(CrashReporter &)> faults[] = {
        // A 200 whose body is not the message: one side's program is wrong.
        [](CrashReporter &r) { r.captureException(ServerApiDecodeError("ProgressSyncReply")); },
        [](CrashReporter &r) { r.captureException(std::runtime_error("the progress does not apply")); },
    };
    // One escaping the start-up's runner is rethrown, not reported.
    EXPECT_THROW(await(reporter->start(endpoint(),
                                       []() -> QCoro::Task<> {
                                           // The co_return below the throw is not reached, but it
                                           // makes this lambda a coroutine. The exception
                                           // therefore comes out when the task is awaited and not
                                           // at the call.
                                           throw TokenExpiredServerApiError();
                                           co_return;
                                       })),
                 TokenExpiredServerApiError);
    // The throw out of start leaves the reporter usable: its endpoint is set, so the flush below
    // can send the two faults.
    for (const auto &failure : failures)
        failure(*reporter);
    for (const auto &fault : faults)
        fault(*reporter);
    await(reporter->flush());

    QStringList reported;
    for (qsizetype i = 0; i < server.requests.size(); ++i)
        reported << posted(i)["exception"]["value"].toString();
    // Exact list equality proves both halves: the two faults arrive in capture order, and nothing
    // from the runner or the failures is among them.
    EXPECT_EQ(reported, (QStringList{"Reply is not a valid ProgressSyncReply", "the progress does not apply"}));
    EXPECT_TRUE(outboxFiles().isEmpty());
}

TEST_F(CrashReporterImplTest, EventsLeftInTheOutboxAreSentAtTheNextStartInCaptureOrder)
{
    // No endpoint is known yet, so the event can go no further than its file.
    reporter->captureException(std::runtime_error("before start"));
    // Puts at least two milliseconds between the captures, so that their times can differ and the
    // order checked below is clear.
    QThread::msleep(2);
    reporter->captureException(std::logic_error("also before start"));
    // Destroying the reporter plays the end of a run. The files must survive it, and nothing may
    // have been sent.
    reporter.reset();
    EXPECT_EQ(outboxFiles().size(), 2);
    EXPECT_TRUE(server.requests.isEmpty());

    reporter = makeReporter();
    start(*reporter);
    await(reporter->flush());
    ASSERT_EQ(server.requests.size(), 2);
    EXPECT_EQ(posted(0)["exception"]["value"], "before start");
    EXPECT_EQ(posted(1)["exception"]["type"], "std::logic_error");
    EXPECT_TRUE(outboxFiles().isEmpty());
}

TEST_F(CrashReporterImplTest, AnInvalidEndpointSendsNothingAndKeepsTheOutbox)
{
    // The last part of the path is a word where the valid endpoint has 7. start returns without
    // throwing, and later captures still reach the outbox.
    await(reporter->start(QStringLiteral("https://%1@reports.example.org/not-a-project").arg(kReporterKey), {}));
    reporter->captureException(std::runtime_error("kept"));
    await(reporter->flush());
    EXPECT_TRUE(server.requests.isEmpty());
    EXPECT_EQ(outboxFiles().size(), 1);
    for (const QString &line : g_logged)
        EXPECT_FALSE(line.contains(kReporterKey)) << line.toStdString();
}

TEST_F(CrashReporterImplTest, KeepsOnlyTheLatestBreadcrumbs)
{
    start(*reporter);
    // The messages are numbered from 0 to kMaxBreadcrumbs + 49. The 50 oldest, 0 to 49, are pushed
    // out, so the trail begins at 50.
    for (int i = 0; i < CrashReporterImpl::kMaxBreadcrumbs + 50; ++i)
        reporter->addBreadcrumb(QString::number(i));
    reporter->captureException(std::runtime_error("x"));
    await(reporter->flush());

    const QJsonArray trail = posted(0)["breadcrumbs"].toArray();
    ASSERT_EQ(trail.size(), CrashReporterImpl::kMaxBreadcrumbs);
    EXPECT_EQ(trail.first()["message"], "50");
    EXPECT_EQ(trail.last()["message"], QString::number(CrashReporterImpl::kMaxBreadcrumbs + 49));
}

TEST_F(CrashReporterImplTest, AttachesTheUserOnlyWhileOneIsSet)
{
    start(*reporter);
    reporter->setUserId("user-7");
    reporter->captureException(std::runtime_error("with user"));
    // The user is taken when an error is captured, not when it is sent: clearing it before the
    // flush leaves the first event's user in place.
    reporter->clearUser();
    reporter->captureException(std::runtime_error("without user"));
    await(reporter->flush());

    ASSERT_EQ(server.requests.size(), 2);
    EXPECT_EQ(posted(0)["user"]["id"], "user-7");
    EXPECT_FALSE(posted(1).contains("user"));
}

// An error out of the runner goes two ways: it is rethrown to whoever awaits start, and it is kept
// as an event with extra.unhandled set to true, which sets it apart from errors captured by hand.
TEST_F(CrashReporterImplTest, CapturesAndRethrowsWhatEscapesTheRunner)
{
    bool ran = false;
    auto starting = reporter->start(endpoint(), [&ran]() -> QCoro::Task<> {
        ran = true;
        throw std::runtime_error("start-up failed");
        co_return;
    });
    EXPECT_THROW(await(std::move(starting)), std::runtime_error);
    EXPECT_TRUE(ran);
    await(reporter->flush());
    ASSERT_EQ(server.requests.size(), 1);
    EXPECT_EQ(posted(0)["exception"]["value"], "start-up failed");
    EXPECT_EQ(posted(0)["extra"]["unhandled"], true);
}

TEST_F(CrashReporterImplTest, TakesErrorsAndBreadcrumbsFromOtherThreads)
{
    start(*reporter);
    std::unique_ptr<QThread> worker(QThread::create([this] {
        reporter->addBreadcrumb("from worker");
        reporter->captureException(std::runtime_error("worker failed"));
    }));
    worker->start();
    // This blocks the main thread's event loop, so a reporter call that waited for the main thread
    // would hang the test here.
    worker->wait();
    // Runs calls that were queued for the main thread meanwhile, before the flush looks at what
    // there is to send.
    QCoreApplication::processEvents();
    await(reporter->flush());

    ASSERT_EQ(server.requests.size(), 1);
    EXPECT_EQ(posted(0)["breadcrumbs"][0]["message"], "from worker");
}

} // namespace
