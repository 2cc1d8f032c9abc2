// Runs the fake content (and API) server on 127.0.0.1 for a manual run of the application.
#include "fake_server/api/fake_api_backend.h"
#include "fake_server/fake_server.h"
#include "fake_server/manual_run.h"
#include "fake_server/practice_materials.h"
#include "fake_server/standard_content.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QTextStream>
#include <optional>

using namespace testing_support;

namespace {

// Plain kinds must match the whole text; the timed ones carry a number after the colon. Anything
// else gives nullopt, which main() turns into exit code 2.
std::optional<ServerFault> parseFault(const QString &kind)
{
    using Kind = ServerFault::Kind;
    if (kind == u"not-found")
        return ServerFault{Kind::NotFound};
    if (kind == u"server-error")
        return ServerFault{Kind::ServerErrorPage};
    if (kind == u"truncated")
        return ServerFault{Kind::Truncated};
    if (kind == u"garbage")
        return ServerFault{Kind::Garbage};
    if (kind == u"drop")
        return ServerFault{Kind::DropConnection};
    if (kind == u"stall")
        return ServerFault{Kind::Stall};
    // For "slow:250" the rest after the prefix is "250", giving a 250 ms fault. A different prefix
    // leaves ok false, and so do "slow:" and "slow:2s"; "slow:0" parses but fails the ms > 0 test.
    const auto timed = [&kind](QStringView name, ServerFault (*make)(std::chrono::milliseconds)) {
        bool ok = false;
        const int ms = kind.startsWith(name) ? kind.mid(name.size()).toInt(&ok) : 0;
        return ok && ms > 0 ? std::optional(make(std::chrono::milliseconds(ms))) : std::nullopt;
    };
    if (auto fault = timed(u"slow:", &ServerFault::slow))
        return fault;
    if (auto fault = timed(u"trickle:", &ServerFault::trickle))
        return fault;
    return std::nullopt;
}

} // namespace

int main(int argc, char **argv)
{
    // Has to be set before QGuiApplication is constructed, since the constructor picks the
    // platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen"); // the images are drawn without a display
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Fake content and API server on https://127.0.0.1"));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port to listen on."),
                                        QStringLiteral("port"), QString::number(kManualRunPort));
    const QCommandLineOption caDirOption(QStringLiteral("ca-dir"),
                                         QStringLiteral("Folder of the test certificate authority (ca.pem, ca.key)."),
                                         QStringLiteral("folder"), QStringLiteral(TAVRIMO_FAKE_SERVER_CA_DIR));
    const QCommandLineOption faultOption(QStringLiteral("fault"),
                                         QStringLiteral("Misbehave below a path prefix: not-found, server-error, "
                                                        "truncated, garbage, drop, stall, slow:<ms> or trickle:<ms>. "
                                                        "Repeatable."),
                                         QStringLiteral("prefix=kind"));
    parser.addOptions({portOption, caDirOption, faultOption});
    // Exits the process itself on --help or an unknown option, so the code below sees only options
    // that parsed.
    parser.process(app);

    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    // The upper bound keeps the quint16 cast at listen() from wrapping: 65537 would become port 1.
    // Text that is no number, or a negative one, already leaves portOk false.
    if (!portOk || port == 0 || port > 65535) {
        err << "invalid --port\n";
        return 2;
    }

    // Bad arguments exit with 2, an exception during set-up with 1. The server and the API backend
    // are locals of this block, so they live until the event loop returns.
    try {
        const QString caDir = parser.value(caDirOption);
        const TestCertificateAuthority authority = TestCertificateAuthority::loadOrCreate(caDir);
        FakeServer server(authority);
        mountContent(server, standardContent());
        mountPracticeMaterials(server);
        FakeApiBackend api;
        // Nothing is really e-mailed: the codes are shown here, so the account flows can be tried by hand.
        api.accounts().codeSent = [&out](const QString &email, const QString &code) {
            out << "Code e-mailed to " << email << ": " << code << Qt::endl;
        };
        api.mountOn(server);
        for (const QString &entry : parser.values(faultOption)) {
            // Splitting at the last '=' lets the prefix contain one itself: "/a=b=slow:200" gives
            // the prefix "/a=b" and the kind "slow:200". A position of -1 (no '=') or 0 (empty
            // prefix) is refused.
            const qsizetype separator = entry.lastIndexOf(u'=');
            const auto fault = separator > 0 ? parseFault(entry.mid(separator + 1)) : std::nullopt;
            if (!fault) {
                err << "invalid --fault " << entry << '\n';
                return 2;
            }
            server.setFault(entry.left(separator).toUtf8(), *fault);
        }
        // The token too: the fake server's tokens are its own, and which session a request ends is worth seeing.
        QObject::connect(&server, &FakeServer::requestReceived, [&out](const FakeRequest &request) {
            const QByteArray token = request.header("token");
            // Qt::endl flushes, so each request shows up at once even when the output goes to a
            // pipe. The "?" and the token label are left out when there is nothing to follow them.
            out << request.method << ' ' << request.path << (request.query.isEmpty() ? "" : "?" + request.query)
                << (token.isEmpty() ? QByteArray() : " token=" + token) << Qt::endl;
        });
        // Listening starts only after the content, faults and request log are in place, so the
        // first request already meets them all.
        server.listen(quint16(port));
        out << "CA certificate: " << QDir(caDir).absoluteFilePath(QStringLiteral("ca.pem")) << '\n'
            << "Listening on https://" << server.hostAndPort() << Qt::endl;
        return app.exec();
    } catch (const std::exception &error) {
        err << error.what() << '\n';
        return 1;
    }
}
