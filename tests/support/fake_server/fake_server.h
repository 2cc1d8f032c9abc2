#pragma once

#include "fake_request.h"
#include "request_router.h"
#include "server_fault.h"
#include "test_certificate_authority.h"

#include <QList>
#include <QObject>
#include <memory>
#include <utility>
#include <vector>

namespace testing_support {

class TlsTcpServer;
struct PlannedReply;

// Our own HTTPS server on 127.0.0.1 for tests and manual runs. Features mount their handlers on
// `router()`; faults switched on for a path prefix override them; every request is logged.
class FakeServer : public QObject {
    Q_OBJECT
public:
    explicit FakeServer(const TestCertificateAuthority &authority, QObject *parent = nullptr);
    ~FakeServer() override;

    // Listens on 127.0.0.1; port 0 picks a free one. Throws when the port is taken.
    void listen(quint16 port = 0);
    quint16 port() const;
    // "127.0.0.1:<port>", the form of the host build settings.
    QString hostAndPort() const;

    RequestRouter &router() { return router_; }

    // The fault of the longest matching prefix applies; later calls for the same prefix replace it.
    void setFault(QByteArray pathPrefix, ServerFault fault);
    void clearFaults();

    const QList<FakeRequest> &requests() const { return requests_; }
    // Whether a client still holds a connection: one closed has had all it sent read and logged.
    bool hasOpenConnections() const;
    void clearRequests() { requests_.clear(); }

signals:
    void requestReceived(const testing_support::FakeRequest &request);

private:
    PlannedReply respond(const FakeRequest &request);
    const ServerFault *faultFor(const QByteArray &path) const;

    RequestRouter router_;
    std::unique_ptr<TlsTcpServer> tcpServer_;
    std::vector<std::pair<QByteArray, ServerFault>> faults_;
    QList<FakeRequest> requests_;
};

} // namespace testing_support
