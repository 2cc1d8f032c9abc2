/*
 * Accepts TLS connections, gives each socket to an HttpConnection and decides how each request is
 * answered. A connection calls back into respond(), which logs the request, looks for a fault on
 * its path and returns the routed or faulty response with a delivery plan. The connection then
 * carries out that plan.
 */
#include "fake_server.h"

#include "http_connection.h"
#include "planned_reply.h"
#include "tls_tcp_server.h"

#include <QRandomGenerator>
#include <algorithm>
#include <stdexcept>

namespace testing_support {

namespace {

// Bytes that are no content file: a length no cipher block size divides, the same on every run.
QByteArray garbageBody()
{
    QRandomGenerator generator(20261214);
    QByteArray bytes(1001, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

} // namespace

FakeServer::FakeServer(const TestCertificateAuthority &authority, QObject *parent)
    : QObject(parent),
      tcpServer_(std::make_unique<TlsTcpServer>(authority.issueServerIdentity()))
{
    // One signal may stand for several waiting sockets, so the loop takes them until none is left.
    // Each connection becomes a child of the server, which ends its life with the server and lets
    // hasOpenConnections() find it.
    connect(tcpServer_.get(), &QTcpServer::pendingConnectionAvailable, this, [this] {
        while (auto *socket = qobject_cast<QSslSocket *>(tcpServer_->nextPendingConnection()))
            new HttpConnection(
                socket, [this](const FakeRequest &request) { return respond(request); }, this);
    });
}

// Defined here because the unique_ptr needs the complete TlsTcpServer type to delete it.
FakeServer::~FakeServer() = default;

bool FakeServer::hasOpenConnections() const
{
    const QList<HttpConnection *> connections = findChildren<HttpConnection *>(Qt::FindDirectChildrenOnly);
    return std::any_of(connections.cbegin(), connections.cend(), [](const HttpConnection *c) { return c->isOpen(); });
}

void FakeServer::listen(quint16 port)
{
    if (!tcpServer_->listen(QHostAddress::LocalHost, port))
        throw std::runtime_error("fake server cannot listen: " + tcpServer_->errorString().toStdString());
}

// Zero until listen() has succeeded, so hostAndPort() is only useful after that.
quint16 FakeServer::port() const
{
    return tcpServer_->serverPort();
}

QString FakeServer::hostAndPort() const
{
    return QStringLiteral("127.0.0.1:%1").arg(port());
}

void FakeServer::setFault(QByteArray pathPrefix, ServerFault fault)
{
    for (auto &[prefix, existing] : faults_) {
        if (prefix == pathPrefix) {
            existing = fault;
            return;
        }
    }
    faults_.emplace_back(std::move(pathPrefix), fault);
}

void FakeServer::clearFaults()
{
    faults_.clear();
}

// With faults on "/a/" and "/a/b/", the path "/a/b/c" gets the second. Ties cannot occur, since
// setFault() keeps each prefix once. The pointer leads into faults_ and is valid only until that
// list changes.
const ServerFault *FakeServer::faultFor(const QByteArray &path) const
{
    const std::pair<QByteArray, ServerFault> *best = nullptr;
    for (const auto &entry : faults_) {
        if (path.startsWith(entry.first) && (!best || entry.first.size() > best->first.size()))
            best = &entry;
    }
    return best ? &best->second : nullptr;
}

PlannedReply FakeServer::respond(const FakeRequest &request)
{
    requests_.append(request);
    // Emitted before the fault is looked up, so a directly connected slot can still switch a fault
    // on or off for this very request.
    emit requestReceived(request);
    const ServerFault *fault = faultFor(request.path);
    if (!fault)
        return {router_.route(request)};
    using Kind = ServerFault::Kind;
    switch (fault->kind) {
    case Kind::NotFound:
        return {FakeResponse::notFound()};
    case Kind::ServerErrorPage:
        return {FakeResponse::serverErrorPage()};
    case Kind::Garbage:
        return {FakeResponse::ok(garbageBody())};
    // From here on the faults spoil only the delivery: the handler still runs, with its side
    // effects. The kinds above, and a dropped connection, never reach the router.
    case Kind::Truncated:
        return {router_.route(request), PlannedReply::Delivery::Truncated};
    case Kind::Slow:
        return {router_.route(request), PlannedReply::Delivery::Whole, fault->delay};
    case Kind::DropConnection:
        return {FakeResponse{}, PlannedReply::Delivery::Dropped};
    case Kind::Stall:
        return {router_.route(request), PlannedReply::Delivery::Stalled};
    case Kind::Trickle:
        return {router_.route(request), PlannedReply::Delivery::Trickled, std::chrono::milliseconds(0), fault->delay};
    }
    return {router_.route(request)};
}

} // namespace testing_support

#include "moc_fake_server.cpp"
