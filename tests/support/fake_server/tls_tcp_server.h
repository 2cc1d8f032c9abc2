#pragma once

#include "test_certificate_authority.h"

#include <QTcpServer>

namespace testing_support {

// Qt 6.4 has no TLS server class: this one wraps each accepted socket in a QSslSocket that
// starts the server side of the handshake with the given identity.
class TlsTcpServer : public QTcpServer {
    Q_OBJECT
public:
    explicit TlsTcpServer(ServerIdentity identity, QObject *parent = nullptr);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    ServerIdentity identity_;
};

} // namespace testing_support
