/*
 * Drives WebService against a local content server and checks both what the caller gets and which
 * requests reach the server. Plain downloads go through the fixture's fetch, which waits for the
 * result, while tests about waiting or teardown start fetchSectionsInto and act while it is
 * suspended. A download has to pass the connection check and the wait for trusted roots before
 * anything is sent, so many tests end by asserting an empty request list. The request log and the
 * injected faults live in the fixture's server, and loops that inspect single requests clear the
 * log first.
 */
#include "common/async/abandoned_wait.h"
#include "common/reactive/event_subject.h"
#include "common/reactive/first_value.h"
#include "data/web/trusted_roots.h"
#include "data/web/web_service_errors.h"
#include "fake_server/content_server_test.h"
#include "support/await.h"

#include <QElapsedTimer>
#include <QTest>
#include <functional>

using namespace tavrimo;
using namespace testing_support;

namespace {

using Download = std::function<QCoro::Task<QByteArray>(const WebService &)>;

// One download call paired with the exact path the server has to see for it; the name only labels
// failures.
struct Operation {
    const char *name;
    Download run;
    QByteArray path;
};

const CourseId kCardiology{QStringLiteral("cardiology")};

// The first row has to stay getSectionsData: the fault and time limit tests pick it by index 0 and
// set their faults for its path.
const Operation kOperations[] = {
    {"getSectionsData", [](const WebService &ws) { return ws.getSectionsData(); },
     "/tavrimo/velmora-ios-v1/main_map.bin"},
    {"downloadCourseData",
     [](const WebService &ws) { return ws.downloadCourseData(QStringLiteral("cardiology_v3.bin")); },
     "/tavrimo/velmora-ios-v1/cardiology_v3.bin"},
    {"getPracticeIndex", [](const WebService &ws) { return ws.getPracticeIndex(kCardiology); },
     "/tavrimo/practice/cardiology/index.bin"},
    {"getPracticeData", [](const WebService &ws) { return ws.getPracticeData(kCardiology); },
     "/tavrimo/practice/cardiology/data.bin"},
    {"getMultiCasesIndex", [](const WebService &ws) { return ws.getMultiCasesIndex(kCardiology); },
     "/tavrimo/multicases-ios-v1/cardiology/index.bin"},
    {"getMultiCasesData", [](const WebService &ws) { return ws.getMultiCasesData(kCardiology); },
     "/tavrimo/multicases-ios-v1/cardiology/data.bin"},
};

// Sets body only once the download has delivered, so an empty body means the waiting code was not
// resumed. The task starts at the call, and the service is used only to start the download, so a
// test may destroy it afterwards. The optional must outlive the task.
QCoro::Task<> fetchSectionsInto(const WebService &service, std::optional<QByteArray> &body)
{
    auto fetching = service.getSectionsData();
    body = co_await std::move(fetching);
}

class WebServiceTest : public ContentServerTest {
protected:
    // Waits for the download to end and lets its exception through, which is what EXPECT_THROW
    // around a fetch depends on.
    QByteArray fetch(const Download &download, const WebService &service)
    {
        return testing_support::await(download(service));
    }
    QByteArray fetch(const Download &download) { return fetch(download, webService); }
};

TEST_F(WebServiceTest, FetchesEachFileAtItsAddressWithoutHeadersOfItsOwn)
{
    for (const auto &op : kOperations) {
        // Without this, first() below would return the request of an earlier operation.
        server.clearRequests();
        EXPECT_EQ(fetch(op.run), content->serve(op.path).body) << op.name;
        // Has to be an ASSERT: first() on an empty list is undefined.
        ASSERT_EQ(server.requests().size(), 1) << op.name;
        const FakeRequest &request = server.requests().first();
        EXPECT_EQ(request.method, "GET") << op.name;
        EXPECT_EQ(request.path, op.path) << op.name;
        // Token, device id, version and platform belong to the API requests; a content download
        // must not carry them.
        for (const char *header : {"token", "deviceid", "app-version", "platform", "authorization", "cookie"})
            EXPECT_FALSE(request.headers.contains(header)) << op.name << " sent " << header;
    }
}

TEST_F(WebServiceTest, WithoutConnectionNothingIsSent)
{
    // The service shares the fixture's settings and roots and differs only in its lookup, so the
    // failure can come only from the connection check.
    const Network offline(settings, timers, offlineLookup());
    const WebService service(settings, offline, trustedRoots);
    for (const auto &op : kOperations)
        EXPECT_THROW(fetch(op.run, service), NoInternetConnectionException) << op.name;
    // Checked after the loop, so one stray request from whichever operation fails the test.
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(WebServiceTest, MissingPracticeFolderIsNotFound)
{
    // The course id itself is well formed, so the request is sent and the error comes from the
    // server's answer.
    EXPECT_THROW(testing_support::await(webService.getPracticeIndex(CourseId{QStringLiteral("nursing")})),
                 ResourceNotFoundException);
}

TEST_F(WebServiceTest, ServerFaultsBecomeErrorsNeverContent)
{
    const Download catalogue = kOperations[0].run;
    // The fault is set for a path prefix, which covers the catalogue's address. Each later call
    // for the same prefix takes the place of the one before.
    server.setFault("/tavrimo/", ServerFault{ServerFault::Kind::NotFound});
    EXPECT_THROW(fetch(catalogue), ResourceNotFoundException);

    server.setFault("/tavrimo/", ServerFault{ServerFault::Kind::ServerErrorPage});
    // EXPECT_THROW cannot look at the exception, and the status has to be checked too. The failure
    // after the fetch catches the case where nothing is thrown.
    try {
        fetch(catalogue);
        ADD_FAILURE() << "an error page was returned as content";
    } catch (const ContentServerException &error) {
        EXPECT_EQ(error.status(), 500);
    }

    // In both cases the transfer breaks off, and the bytes received so far must not be passed on
    // as a finished file.
    for (auto kind : {ServerFault::Kind::Truncated, ServerFault::Kind::DropConnection}) {
        server.setFault("/tavrimo/", ServerFault{kind});
        EXPECT_THROW(fetch(catalogue), ContentTransferException) << int(kind);
    }
}

TEST_F(WebServiceTest, StalledTransferRunsIntoTheTimeLimit)
{
    // A limit of 200 ms keeps the test short, yet the slow reply at 3,000 ms comes 15 times too
    // late. The stalled one ends by the same limit.
    const WebService impatient(settings, network, trustedRoots, std::chrono::milliseconds(200));
    for (const ServerFault &fault :
         {ServerFault::slow(std::chrono::milliseconds(3'000)), ServerFault{ServerFault::Kind::Stall}}) {
        server.setFault("/tavrimo/", fault);
        EXPECT_THROW(fetch(kOperations[0].run, impatient), ContentTransferException) << int(fault.kind);
    }
}

TEST_F(WebServiceTest, TrickleOfBytesEndsAtTheDeadline)
{
    // Each byte comes well within the transfer limit; only the overall deadline can end this.
    const WebService bounded(settings, network, trustedRoots, std::chrono::seconds(5), std::chrono::milliseconds(700));
    // At one step every 50 ms the 5 s transfer limit is never reached, since data keeps coming.
    server.setFault("/tavrimo/", ServerFault::trickle(std::chrono::milliseconds(50)));
    QElapsedTimer stopwatch;
    stopwatch.start();
    EXPECT_THROW(fetch(kOperations[0].run, bounded), ContentTransferException);
    // The 5 s transfer limit could not have fired before 5,000 ms, so a shorter time shows that
    // the 700 ms deadline ended the download.
    EXPECT_LT(stopwatch.elapsed(), 5'000);
}

TEST_F(WebServiceTest, SlowReplyWithinTheTimeLimitArrives)
{
    // The counterpart of the stalled case: a delay of 100 ms alone must not be taken for a
    // failure.
    server.setFault("/tavrimo/", ServerFault::slow(std::chrono::milliseconds(100)));
    EXPECT_EQ(fetch(kOperations[0].run), content->serve(kOperations[0].path).body);
}

TEST_F(WebServiceTest, NamesFromContentStayOneSegmentBelowTheirRoot)
{
    struct Case {
        Download run;
        QByteArray path;
    };
    // Unescaped, the first name would lead through "../" back to the existing main_map.bin and
    // succeed. With each slash sent as %2F it stays one segment that names no file, hence the
    // not-found error. In the last case a raw "?" or "#" would cut the path short and turn the
    // rest into a query or fragment.
    const Case cases[] = {
        {[](const WebService &ws) { return ws.downloadCourseData(QStringLiteral("../velmora-ios-v1/main_map.bin")); },
         "/tavrimo/velmora-ios-v1/..%2Fvelmora-ios-v1%2Fmain_map.bin"},
        {[](const WebService &ws) { return ws.getPracticeIndex(CourseId{QStringLiteral("../velmora-ios-v1")}); },
         "/tavrimo/practice/..%2Fvelmora-ios-v1/index.bin"},
        {[](const WebService &ws) { return ws.getMultiCasesData(CourseId{QStringLiteral("x?y#z")}); },
         "/tavrimo/multicases-ios-v1/x%3Fy%23z/data.bin"},
    };
    for (const auto &c : cases) {
        server.clearRequests();
        EXPECT_THROW(fetch(c.run), ResourceNotFoundException) << c.path.constData();
        ASSERT_EQ(server.requests().size(), 1);
        // The server records the path still encoded, so the escapes themselves are compared.
        EXPECT_EQ(server.requests().first().path, c.path);
    }
}

TEST_F(WebServiceTest, NonAsciiCourseIdIsPercentEncoded)
{
    // The UTF-8 bytes of the id, two for each Cyrillic letter, as in %D0%BA for the first. The
    // file is stored under the encoded path, so another encoding would miss it.
    const QByteArray path = "/tavrimo/practice/%D0%BA%D0%B0%D1%80%D0%B4%D0%B8%D0%BE/index.bin";
    content->put(path, "index");
    EXPECT_EQ(testing_support::await(webService.getPracticeIndex(CourseId{QStringLiteral("кардио")})), "index");
}

TEST_F(WebServiceTest, DotSegmentsAreRefusedWithNothingSent)
{
    // Percent-encoding leaves dots as they are, so "." and ".." would still act as dot segments,
    // and an empty name would leave an empty segment. They are refused before sending, both as a
    // file name and as a course folder.
    for (const char *name : {"", ".", ".."}) {
        EXPECT_THROW(testing_support::await(webService.downloadCourseData(QString::fromLatin1(name))),
                     InvalidContentNameException)
            << name;
        EXPECT_THROW(testing_support::await(webService.getMultiCasesIndex(CourseId{QString::fromLatin1(name)})),
                     InvalidContentNameException)
            << name;
    }
    EXPECT_TRUE(server.requests().isEmpty());
}

} // namespace

// The QML engine's picture loads wait on their own threads for this: it must open however the start-up
// ends, or a picture would hold its thread until its time limit.
TEST(TrustedRootsTest, SettleOnceInstalledClosedOrGoneAndNotBefore)
{
    enum class End { installed, closed, gone };
    for (const End end : {End::installed, End::closed, End::gone}) {
        auto roots = std::make_unique<TrustedRoots>();
        // Held through a shared pointer, so the gate can still be asked after the roots themselves
        // are destroyed in the last case.
        const std::shared_ptr<ThreadGate> settled = roots->settled();
        EXPECT_FALSE(settled->isOpen());
        if (end == End::installed)
            roots->install(QSslConfiguration::defaultConfiguration());
        else if (end == End::closed)
            roots->close();
        else
            roots.reset();
        // A zero wait passes only if the gate is open by the time the call before it has returned.
        EXPECT_TRUE(settled->waitOpen(std::chrono::milliseconds(0))) << int(end);
    }
    EXPECT_TRUE(TrustedRoots(QSslConfiguration::defaultConfiguration()).settled()->isOpen()) << "known from the start";
}

TEST_F(WebServiceTest, ADownloadWaitsUntilTheTrustedRootsAreInstalled)
{
    TrustedRoots pending;
    // The service refers to the roots it was given, so installing them later reaches a download
    // that is already waiting.
    const WebService service(settings, network, pending);
    std::optional<QByteArray> body;
    auto fetching = fetchSectionsInto(service, body);
    // Nothing marks a request that is not sent: this is long enough for one sent at once to reach the local server.
    QTest::qWait(100);

    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_FALSE(body);

    // The roots must include the authority behind the local server's certificate, or the released
    // download would fail in its TLS handshake.
    pending.install(trustingAuthority(authority().certificate()));
    await(std::move(fetching));
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(body);
}

TEST_F(WebServiceTest, ADownloadWaitingForRootsThatGoAwayEndsWithNothingSent)
{
    // Kept on the heap so that the roots can be destroyed while the service and its waiting
    // download still exist.
    auto pending = std::make_unique<TrustedRoots>();
    const WebService service(settings, network, *pending);
    std::optional<QByteArray> body;
    auto fetching = fetchSectionsInto(service, body);
    QTest::qWait(100);

    pending.reset();
    EXPECT_THROW(await(std::move(fetching)), AbandonedWait);
    EXPECT_TRUE(server.requests().isEmpty());
}

// The session ends during a download (the window closed while the sections come): the reply that arrives
// afterwards resumes no one, since whoever waited for it is gone too.
TEST_F(WebServiceTest, AReplyArrivingAfterTheServiceIsGoneResumesNoOne)
{
    // The 300 ms leave a gap between the request's arrival and its reply in which the service can
    // be destroyed.
    server.setFault("/tavrimo/", ServerFault::slow(std::chrono::milliseconds(300)));
    auto service = std::make_unique<WebService>(settings, network, trustedRoots);
    std::optional<QByteArray> body;
    auto fetching = fetchSectionsInto(*service, body);
    // Makes sure the request is already out; otherwise the reset could hit an earlier stage and no
    // late reply would be tested.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server.requests().isEmpty(); }));

    service.reset();
    // Waits five times the reply delay, so the reply has had time to come. The expected result is
    // the timeout itself.
    EXPECT_FALSE(QTest::qWaitFor([&] { return body.has_value(); }, 1'500));
}

// The session ends while the connection check runs: its late answer resumes neither the download nor whoever
// waits for it, and nothing is sent.
TEST_F(WebServiceTest, AConnectionCheckAnsweringAfterTheServiceIsGoneResumesNoOne)
{
    // The lookup's answer comes when the test adds it, which fixes the order: download started,
    // service destroyed, then the answer.
    EventSubject<QHostInfo> resolver;
    const Network slowNetwork(settings, timers, [&resolver](QString) { return firstValue(resolver.stream()); });
    auto service = std::make_unique<WebService>(settings, slowNetwork, trustedRoots);
    std::optional<QByteArray> body;
    auto fetching = fetchSectionsInto(*service, body);

    service.reset();
    QHostInfo online;
    // An address means the host was found, so the late answer would have let the download go on to
    // send its request.
    online.setAddresses({QHostAddress(QHostAddress::LocalHost)});
    resolver.add(online);
    EXPECT_FALSE(QTest::qWaitFor([&] { return body.has_value(); }, 1'500));
    EXPECT_TRUE(server.requests().isEmpty());
}

// A start-up that stops closes the roots it will never install: the download waiting for them ends, and
// so does every later one, while their owners still live.
TEST_F(WebServiceTest, ClosedRootsEndTheWaitingDownloadAndEveryLaterOne)
{
    TrustedRoots pending;
    const WebService service(settings, network, pending);
    std::optional<QByteArray> body;
    auto waiting = fetchSectionsInto(service, body);

    pending.close();
    EXPECT_THROW(await(std::move(waiting)), AbandonedWait);
    // A download begun after the close must end too instead of waiting for roots that will not
    // come.
    EXPECT_THROW(await(fetchSectionsInto(service, body)), AbandonedWait);
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_FALSE(body);
}
