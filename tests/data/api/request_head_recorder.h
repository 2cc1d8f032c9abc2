#pragma once

#include "fake_server/tls_tcp_server.h"

#include <QByteArrayList>

namespace testing_support {

// Keeps the header names of the requests it gets in the order they arrived on the wire (the
// fake server files them by name) and answers each with a fixed 200 reply.
class RequestHeadRecorder : public QObject {
    Q_OBJECT
public:
    RequestHeadRecorder(const TestCertificateAuthority &authority, QByteArray replyBody);

    QString hostAndPort() const;
    // Header names of each request head received, in order.
    const QList<QByteArrayList> &heads() const { return m_heads; }

private:
    void onConnection();

    TlsTcpServer m_server;
    QByteArray m_replyBody;
    QList<QByteArrayList> m_heads;
};

} // namespace testing_support
