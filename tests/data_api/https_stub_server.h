#pragma once

#include "support/fake_server/api/api_exchange.h"

#include <QHash>
#include <QSslServer>
#include <functional>

namespace testing_support {

// A minimal HTTPS/1.1 server on 127.0.0.1 that hands each request to a handler. Stands in
// for the shared fake server until the API endpoints are registered there.
class HttpsStubServer : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<ApiResponse(const ApiRequest &request)>;

    explicit HttpsStubServer(Handler handler);

    // "127.0.0.1:<port>"
    QString hostAndPort() const;

private:
    void onConnection();
    void readFrom(QSslSocket *socket);
    static void respond(QSslSocket *socket, const ApiResponse &response);

    Handler m_handler;
    QSslServer m_server;
    QHash<QSslSocket *, QByteArray> m_buffers;
};

} // namespace testing_support
