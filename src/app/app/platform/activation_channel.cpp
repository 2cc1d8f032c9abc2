/*
 * Lets a second start of the program ask the running copy to show its window, over a local socket.
 * Both sides derive the socket's name from the data folder, so they meet without sharing anything
 * else. The asker sends one line, the running copy runs its callback and replies with one line,
 * and the connection closes. The asker turns the reply, an error or the deadline into a single
 * bool.
 */
#include "app/platform/activation_channel.h"

#include "common/logging/log_categories.h"
#include "common/reactive/first_value.h"
#include "common/reactive/value_subject.h"
#include "common/time/timer_source.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

namespace tavrimo {
namespace {

const QByteArray kActivationRequest = QByteArrayLiteral("activate\n");
const QByteArray kActivationDone = QByteArrayLiteral("activated\n");

// The socket may be dropped inside one of its own signals: it goes quietly and later.
struct DropAskingSocket {
    void operator()(QLocalSocket *socket) const
    {
        // Connections go first, so that abort cannot call handlers that refer to the caller's
        // local outcome.
        socket->disconnect();
        socket->abort();
        socket->deleteLater();
    }
};

} // namespace

ActivationChannel::ActivationChannel(const QString &dataFolder, std::function<void()> activate, QObject *parent)
    : QObject(parent),
      m_server(std::make_unique<QLocalServer>())
{
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    const QString name = socketName(dataFolder);
    // This copy holds the folder's lock, so a socket left under the name belongs to a copy that died.
    QLocalServer::removeServer(name);
    if (!m_server->listen(name)) {
        qCWarning(lcApp, "A later start cannot reach this window: %s", qPrintable(m_server->errorString()));
        return;
    }
    QLocalServer *const server = m_server.get();
    connect(server, &QLocalServer::newConnection, this, [server, activate = std::move(activate)] {
        // One signal may stand for several waiting connections, so the queue is emptied.
        while (QLocalSocket *peer = server->nextPendingConnection()) {
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            connect(peer, &QLocalSocket::readyRead, peer, [peer, activate] {
                // A local socket is a byte stream and may deliver part of a line; the rest raises
                // readyRead again.
                if (!peer->canReadLine())
                    return;
                if (peer->readLine() == kActivationRequest) {
                    activate();
                    peer->write(kActivationDone);
                }
                // Any other line is closed without an answer, which the asker sees as an error.
                // After a reply, the socket closes only once the written bytes have gone out.
                peer->disconnectFromServer();
            });
        }
    });
}

ActivationChannel::~ActivationChannel() = default;

QCoro::Task<bool> ActivationChannel::askToActivate(QString dataFolder, TimerSource &timers,
                                                   std::chrono::milliseconds timeLimit)
{
    // Whichever comes first decides: the running copy's answer, a socket error or the time limit.
    ValueSubject<bool> outcome;
    // Declared after `outcome`, so it is destroyed first, while the object its handlers write to
    // still exists.
    const std::unique_ptr<QLocalSocket, DropAskingSocket> socket(new QLocalSocket);
    QLocalSocket *const raw = socket.get();
    QObject::connect(raw, &QLocalSocket::connected, [raw] { raw->write(kActivationRequest); });
    QObject::connect(raw, &QLocalSocket::readyRead, [raw, &outcome] {
        if (raw->canReadLine())
            outcome.add(raw->readLine() == kActivationDone);
    });
    QObject::connect(raw, &QLocalSocket::errorOccurred, [&outcome] { outcome.add(false); });
    const Subscription deadline = timers.schedule(timeLimit, [&outcome] { outcome.add(false); });
    // Connecting comes last: the handlers and the deadline must be in place before the socket can
    // report success or an error.
    raw->connectToServer(socketName(dataFolder));
    auto decided = firstValue(outcome.stream());
    co_return co_await std::move(decided);
}

QString ActivationChannel::socketName(const QString &dataFolder)
{
    // Short and free of path characters.
    const QString canonical = QFileInfo(dataFolder).canonicalFilePath();
    // The canonical path is empty when the folder does not exist; the cleaned path then stands in,
    // without resolving symbolic links.
    const QByteArray key = (canonical.isEmpty() ? QDir::cleanPath(dataFolder) : canonical).toUtf8();
    // 24 hex digits are the first 12 bytes of the hash; with the 15-character prefix the name is
    // 39 characters long.
    return QStringLiteral("tavrimo-window-")
        + QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(24));
}

} // namespace tavrimo

#include "moc_activation_channel.cpp"
