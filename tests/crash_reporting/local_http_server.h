#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QTcpServer>

// A minimal HTTP/1.1 server on 127.0.0.1 that records requests and answers each with one status.
class LocalHttpServer : public QObject {
    Q_OBJECT
public:
    struct Request {
        QByteArray method;
        QByteArray path;
        QHash<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };

    LocalHttpServer();

    quint16 port() const { return m_server.serverPort(); }

    // 0 keeps the connection open without any answer.
    int status = 200;
    QList<Request> requests;

private:
    void serve(QTcpSocket *socket);
    void readFrom(QTcpSocket *socket);

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};
