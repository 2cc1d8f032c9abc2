/*
 * Answers requests over TLS with one fixed body while noting the header names in wire order. The
 * constructor starts listening, hostAndPort tells a client where to connect, and onConnection
 * gives each connection its own buffer, which fills until a whole request head is in.
 */
#include "request_head_recorder.h"

#include <QSslSocket>
#include <stdexcept>

namespace testing_support {

RequestHeadRecorder::RequestHeadRecorder(const TestCertificateAuthority &authority, QByteArray replyBody)
    : m_server(authority.issueServerIdentity()),
      m_replyBody(std::move(replyBody))
{
    connect(&m_server, &QTcpServer::newConnection, this, &RequestHeadRecorder::onConnection);
    // Port 0 lets the system pick a free port, which hostAndPort reads back.
    if (!m_server.listen(QHostAddress::LocalHost, 0))
        throw std::runtime_error("recorder cannot listen");
}

QString RequestHeadRecorder::hostAndPort() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort());
}

void RequestHeadRecorder::onConnection()
{
    while (QTcpSocket *pending = m_server.nextPendingConnection()) {
        auto *socket = qobject_cast<QSslSocket *>(pending);
        // A head may arrive in several reads, so the handler shares this buffer between its calls.
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QSslSocket::readyRead, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            QByteArrayList names;
            const QByteArrayList lines = buffer->left(end).split('\n');
            for (qsizetype i = 1; i < lines.size(); ++i)
                names.append(lines[i].left(lines[i].indexOf(':')).trimmed());
            m_heads.append(names);
            buffer->clear();
            socket->write("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: "
                          + QByteArray::number(m_replyBody.size()) + "\r\n\r\n" + m_replyBody);
            socket->disconnectFromHost();
        });
        connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    }
}

} // namespace testing_support

#include "moc_request_head_recorder.cpp"
