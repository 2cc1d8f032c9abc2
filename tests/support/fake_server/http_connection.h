#pragma once

#include "fake_request.h"
#include "planned_reply.h"

#include <QObject>
#include <QPointer>
#include <QSslSocket>
#include <chrono>
#include <functional>
#include <optional>

namespace testing_support {

// Reads HTTP/1.1 requests from one TLS connection, one at a time, and writes the planned replies.
// Deletes itself (and its socket) when the connection ends.
class HttpConnection : public QObject {
    Q_OBJECT
public:
    using Responder = std::function<PlannedReply(const FakeRequest &)>;

    HttpConnection(QSslSocket *socket, Responder responder, QObject *parent = nullptr);

    // Until the client has closed it (whatever it sent before that has been read).
    bool isOpen() const { return socket_ && socket_->state() == QAbstractSocket::ConnectedState; }

private:
    void readRequests();
    std::optional<FakeRequest> takeRequest();
    void deliver(const PlannedReply &reply, bool closeAfter);
    // Writes the rest of a body one byte per interval, then closes.
    void trickle(QByteArray rest, std::chrono::milliseconds interval);
    void fail(int status);

    QPointer<QSslSocket> socket_;
    Responder responder_;
    QByteArray buffer_;
    bool busy_ = false;
};

} // namespace testing_support
