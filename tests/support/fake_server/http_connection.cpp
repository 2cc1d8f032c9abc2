/*
 * Speaks the server side of HTTP/1.1 on one socket. Incoming bytes gather in buffer_,
 * takeRequest() cuts complete requests off its front, the responder plans a reply and deliver()
 * writes it whole or deliberately damaged. While a delayed reply is pending, busy_ holds back the
 * requests behind it, so answers keep the order of the requests. Later steps check socket_ again
 * because a reply may have ended the connection.
 */
#include "http_connection.h"

#include <QTimer>

namespace testing_support {

namespace {

constexpr qsizetype kMaxHeaderBytes = 64 * 1024;
constexpr qsizetype kMaxBodyBytes = 64 * 1024 * 1024;

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 413:
        return "Payload Too Large";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

// Writes the head only. Content-Length is that of the full body even when deliver() sends less,
// which is how a client can tell that a body was cut short.
QByteArray serialise(const FakeResponse &response, bool closeAfter)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status) + "\r\n";
    head += "Content-Type: " + response.contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    for (const auto &[name, value] : response.headers)
        head += name + ": " + value + "\r\n";
    head += closeAfter ? "Connection: close\r\n" : "Connection: keep-alive\r\n";
    return head + "\r\n";
}

} // namespace

HttpConnection::HttpConnection(QSslSocket *socket, Responder responder, QObject *parent)
    : QObject(parent),
      socket_(socket),
      responder_(std::move(responder))
{
    socket->setParent(this);
    connect(socket, &QSslSocket::readyRead, this, &HttpConnection::readRequests);
    connect(socket, &QSslSocket::disconnected, this, &QObject::deleteLater);
    connect(socket, &QSslSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        // A client that gives up (or a failed handshake) ends the connection; closing it is all there is to do.
        if (error != QAbstractSocket::RemoteHostClosedError && socket_)
            socket_->abort();
        deleteLater();
    });
}

void HttpConnection::readRequests()
{
    if (!socket_)
        return;
    // Read even while busy_, so bytes that arrive during a delay are kept for later.
    buffer_ += socket_->readAll();
    while (!busy_ && socket_) {
        auto request = takeRequest();
        if (!request)
            return;
        const bool closeAfter = request->header("connection").toLower() == "close";
        const PlannedReply reply = responder_(*request);
        if (reply.delay.count() > 0) {
            busy_ = true;
            // The timer is bound to this object, so it does not fire once the connection is
            // deleted.
            QTimer::singleShot(reply.delay, this, [this, reply, closeAfter] {
                busy_ = false;
                deliver(reply, closeAfter);
                // Requests already in the buffer bring no new readyRead signal, so they must be
                // picked up here.
                readRequests();
            });
            return;
        }
        deliver(reply, closeAfter);
    }
}

// Returns nothing both for an incomplete request and for one refused through fail(). An incomplete
// one stays in the buffer untouched and is parsed from its start when more bytes come.
std::optional<FakeRequest> HttpConnection::takeRequest()
{
    const qsizetype headerEnd = buffer_.indexOf("\r\n\r\n");
    if (headerEnd < 0) {
        if (buffer_.size() > kMaxHeaderBytes)
            fail(413);
        return std::nullopt;
    }
    const QList<QByteArray> lines = buffer_.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    if (requestLine.size() != 3) {
        fail(400);
        return std::nullopt;
    }
    FakeRequest request;
    request.method = requestLine[0];
    const QByteArray target = requestLine[1];
    const qsizetype queryStart = target.indexOf('?');
    request.path = queryStart < 0 ? target : target.left(queryStart);
    request.query = queryStart < 0 ? QByteArray() : target.mid(queryStart + 1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        // Lines without a name before the colon are skipped, and a repeated header keeps its last
        // value.
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    // A missing length counts as 0. Text such as "abc" gets 400, while a negative number or one
    // above 64 MiB gets 413.
    bool lengthOk = true;
    const qsizetype length = request.headers.value("content-length", "0").toLongLong(&lengthOk);
    if (!lengthOk || length < 0 || length > kMaxBodyBytes) {
        fail(lengthOk ? 413 : 400);
        return std::nullopt;
    }
    const qsizetype bodyStart = headerEnd + 4;
    // With the blank line found at byte 100 and a length of 20, the body starts at 104 and the
    // request is complete at 124 bytes.
    if (buffer_.size() < bodyStart + length)
        return std::nullopt;
    request.body = buffer_.mid(bodyStart, length);
    // Removes just this request, so one sent right behind it is left for the next round.
    buffer_.remove(0, bodyStart + length);
    return request;
}

void HttpConnection::deliver(const PlannedReply &reply, bool closeAfter)
{
    if (!socket_)
        return;
    switch (reply.delivery) {
    case PlannedReply::Delivery::Dropped:
        socket_->abort();
        return;
    case PlannedReply::Delivery::Truncated:
        // A body of 1001 bytes is announced in full but only 500 are sent. disconnectFromHost()
        // lets written data go out first, whereas abort() would discard it.
        socket_->write(serialise(reply.response, true) + reply.response.body.left(reply.response.body.size() / 2));
        socket_->disconnectFromHost();
        return;
    case PlannedReply::Delivery::Stalled:
        // Only the head is sent and the socket stays open, so the client is left waiting for the
        // body.
        socket_->write(serialise(reply.response, closeAfter));
        return;
    case PlannedReply::Delivery::Trickled:
        socket_->write(serialise(reply.response, true));
        trickle(reply.response.body, reply.interval);
        return;
    case PlannedReply::Delivery::Whole:
        socket_->write(serialise(reply.response, closeAfter) + reply.response.body);
        if (closeAfter)
            socket_->disconnectFromHost();
        return;
    }
}

// Sends one byte per interval by scheduling itself with the rest. Three bytes at 100 ms leave
// after about 100, 200 and 300 ms, then the connection closes; an empty body closes it at once.
void HttpConnection::trickle(QByteArray rest, std::chrono::milliseconds interval)
{
    if (rest.isEmpty()) {
        socket_->disconnectFromHost();
        return;
    }
    QTimer::singleShot(interval, this, [this, rest, interval] {
        if (!socket_)
            return;
        socket_->write(rest.left(1));
        trickle(rest.mid(1), interval);
    });
}

void HttpConnection::fail(int status)
{
    FakeResponse response{status, "text/plain", reasonPhrase(status), {}};
    // Clearing the buffer keeps the refused bytes from being parsed again before the connection
    // closes.
    buffer_.clear();
    deliver({response, PlannedReply::Delivery::Whole, {}}, true);
}

} // namespace testing_support

#include "moc_http_connection.cpp"
