/*
 * Serves HTTPS on the loopback address for API tests. Bytes from each connection collect in a
 * buffer of its own until takeRequest can cut a whole request off the front; the handler then
 * produces the response, which is written back on the same socket. Connections stay open between
 * requests.
 */
#include "https_stub_server.h"

#include "test_tls_identity.h"

#include <QSslConfiguration>
#include <QSslSocket>
#include <stdexcept>

namespace testing_support {

namespace {

// Cuts one complete request off the front of `buffer`, if one has arrived.
std::optional<ApiRequest> takeRequest(QByteArray &buffer)
{
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return std::nullopt;
    // Splitting at the line feed leaves a carriage return on each line, which trimmed() removes.
    const QByteArrayList lines = buffer.left(headerEnd).split('\n');
    const QByteArrayList requestLine = lines.first().trimmed().split(' ');
    ApiRequest request;
    request.method = requestLine.value(0);
    request.path = requestLine.value(1);
    // Stays 0 when the header is absent, so such a request is complete at its blank line.
    qsizetype contentLength = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        const QByteArray name = lines[i].left(colon).trimmed();
        const QByteArray value = lines[i].mid(colon + 1).trimmed();
        request.headers.append({name, value});
        if (name.compare("content-length", Qt::CaseInsensitive) == 0)
            contentLength = value.toLongLong();
    }
    const qsizetype bodyStart = headerEnd + 4;
    // The buffer is left untouched, and parsing starts afresh when more bytes come. With headerEnd
    // at 100 and a length of 20, the body starts at 104 and the request is complete at 124 bytes.
    if (buffer.size() < bodyStart + contentLength)
        return std::nullopt;
    request.body = buffer.mid(bodyStart, contentLength);
    // Bytes beyond this request stay, as they begin the next one.
    buffer.remove(0, bodyStart + contentLength);
    return request;
}

} // namespace

HttpsStubServer::HttpsStubServer(Handler handler)
    : m_handler(std::move(handler))
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(TestTlsIdentity::shared().certificate);
    configuration.setPrivateKey(TestTlsIdentity::shared().key);
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_server.setSslConfiguration(configuration);
    connect(&m_server, &QTcpServer::pendingConnectionAvailable, this, &HttpsStubServer::onConnection);
    // Port 0 lets the system pick a free port, which hostAndPort reports.
    if (!m_server.listen(QHostAddress::LocalHost, 0))
        throw std::runtime_error("stub server cannot listen");
}

QString HttpsStubServer::hostAndPort() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort());
}

void HttpsStubServer::onConnection()
{
    while (m_server.hasPendingConnections()) {
        auto *socket = qobject_cast<QSslSocket *>(m_server.nextPendingConnection());
        socket->setParent(this);
        connect(socket, &QSslSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QSslSocket::disconnected, this, [this, socket] {
            // The socket pointer is the key, so its entry has to go before the socket is deleted.
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void HttpsStubServer::readFrom(QSslSocket *socket)
{
    QByteArray &buffer = m_buffers[socket];
    buffer.append(socket->readAll());
    // One read may bring several requests, or only part of one.
    while (const std::optional<ApiRequest> request = takeRequest(buffer)) {
        const ApiResponse response = m_handler(*request);
        // Sends nothing and keeps the connection open, so the client has to run into its own time
        // limit.
        if (response.hang)
            return;
        respond(socket, response);
    }
}

void HttpsStubServer::respond(QSslSocket *socket, const ApiResponse &response)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " Stub\r\n";
    head += "Content-Type: application/protobuf\r\n";
    // The connection is not closed after a response, so this length is how the client finds the
    // end of the body.
    head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    if (!response.location.isEmpty())
        head += "Location: " + response.location + "\r\n";
    socket->write(head + "\r\n" + response.body);
}

} // namespace testing_support
