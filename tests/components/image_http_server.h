/*
 * Answers loopback HTTP requests with a small PNG encoded once in memory, so a test can load an
 * image by URL with no outside network. Requests arrive through Qt signals, so the event loop has
 * to run while a client waits.
 */
#pragma once

#include <QBuffer>
#include <QImage>
#include <QTcpServer>
#include <QTcpSocket>

// Serves one PNG at every path over plain HTTP on the loopback, or 404 while `failing`; counts requests.
class ImageHttpServer : public QObject {
public:
    ImageHttpServer()
    {
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QBuffer buffer(&m_png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        // With no port given the system picks a free one, which `url` reads back from the server.
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
        });
    }

    QString url(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(m_server.serverPort()).arg(path);
    }

    bool failing = false;
    int requests = 0;

private:
    void answer(QTcpSocket *socket)
    {
        if (!socket->readAll().contains("\r\n\r\n"))
            return;
        // Counted before the reply is chosen, so 404 answers count too.
        ++requests;
        const QByteArray body = failing ? QByteArray("missing") : m_png;
        socket->write((failing ? "HTTP/1.1 404 Not Found\r\n" : "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\n")
                      + QByteArray("Content-Length: ") + QByteArray::number(body.size())
                      + "\r\nConnection: close\r\n\r\n" + body);
        // The close waits until the bytes written above have gone out.
        socket->disconnectFromHost();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

    QTcpServer m_server;
    QByteArray m_png;
};
