/*
 * Gives each accepted connection a QSslSocket owned by the server, which already holds its
 * certificate and key when encryption starts.
 */
#include "tls_tcp_server.h"

#include <QSslSocket>

namespace testing_support {

TlsTcpServer::TlsTcpServer(ServerIdentity identity, QObject *parent)
    : QTcpServer(parent),
      identity_(std::move(identity))
{
}

void TlsTcpServer::incomingConnection(qintptr descriptor)
{
    auto *socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    socket->setLocalCertificate(identity_.certificate);
    socket->setPrivateKey(identity_.key);
    socket->setProtocol(QSsl::TlsV1_2OrLater);
    // Queued before the handshake is done, so whoever takes the socket may still have to wait for
    // encryption.
    addPendingConnection(socket);
    socket->startServerEncryption();
}

} // namespace testing_support

#include "moc_tls_tcp_server.cpp"
