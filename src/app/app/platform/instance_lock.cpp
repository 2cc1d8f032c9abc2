#include "app/platform/instance_lock.h"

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

const QByteArray kActivate = QByteArrayLiteral("activate\n");
const QByteArray kActivated = QByteArrayLiteral("activated\n");

// The socket may be dropped inside one of its own signals: it goes quietly and later.
struct DiscardSocket {
    void operator()(QLocalSocket *socket) const
    {
        socket->disconnect();
        socket->abort();
        socket->deleteLater();
    }
};

} // namespace

InstanceLock::InstanceLock(QString dataFolder, QObject *parent)
    : QObject(parent),
      m_dataFolder(std::move(dataFolder)),
      m_lock(QDir(m_dataFolder).filePath(QStringLiteral("tavrimo.lock")))
{
    // Only a lock whose process no longer runs is stale, however long the owner has been running.
    m_lock.setStaleLockTime(0);
}

InstanceLock::~InstanceLock() = default;

InstanceLock::Claim InstanceLock::tryClaim()
{
    m_failure.clear();
    if (m_lock.isLocked())
        return Claim::Owned;
    if (!QDir().mkpath(m_dataFolder)) {
        m_failure = QStringLiteral("cannot create the data folder %1").arg(m_dataFolder);
        return Claim::Failed;
    }
    if (m_lock.tryLock(0))
        return Claim::Owned;
    // A lock left by a dead copy stays in place only when the folder cannot be written.
    if (m_lock.error() == QLockFile::LockFailedError && QFileInfo(m_dataFolder).isWritable())
        return Claim::HeldByAnotherCopy;
    m_failure = m_lock.error() == QLockFile::UnknownError
        ? QStringLiteral("cannot write the lock file in %1").arg(m_dataFolder)
        : QStringLiteral("no permission to write the lock file in %1").arg(m_dataFolder);
    return Claim::Failed;
}

void InstanceLock::listen(std::function<void()> activate)
{
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    const QString name = channelName(m_dataFolder);
    // This process holds the lock, so a channel left under the name belongs to an owner that died.
    QLocalServer::removeServer(name);
    if (!m_server->listen(name)) {
        qCWarning(lcApp, "A later start cannot reach this window: %s", qPrintable(m_server->errorString()));
        return;
    }
    QLocalServer *const server = m_server.get();
    connect(server, &QLocalServer::newConnection, this, [server, activate = std::move(activate)] {
        while (QLocalSocket *peer = server->nextPendingConnection()) {
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            connect(peer, &QLocalSocket::readyRead, peer, [peer, activate] {
                if (!peer->canReadLine())
                    return;
                if (peer->readLine() == kActivate) {
                    activate();
                    peer->write(kActivated);
                }
                peer->disconnectFromServer();
            });
        }
    });
}

QCoro::Task<bool> InstanceLock::askOwnerToActivate(QString dataFolder, TimerSource &timers,
                                                   std::chrono::milliseconds timeLimit)
{
    // Whichever comes first decides: the owner's answer, a socket error or the time limit.
    ValueSubject<bool> outcome;
    const std::unique_ptr<QLocalSocket, DiscardSocket> socket(new QLocalSocket);
    QLocalSocket *const raw = socket.get();
    QObject::connect(raw, &QLocalSocket::connected, [raw] { raw->write(kActivate); });
    QObject::connect(raw, &QLocalSocket::readyRead, [raw, &outcome] {
        if (raw->canReadLine())
            outcome.add(raw->readLine() == kActivated);
    });
    QObject::connect(raw, &QLocalSocket::errorOccurred, [&outcome] { outcome.add(false); });
    const Subscription deadline = timers.schedule(timeLimit, [&outcome] { outcome.add(false); });
    raw->connectToServer(channelName(dataFolder));
    auto decided = firstValue(outcome.stream());
    co_return co_await std::move(decided);
}

QString InstanceLock::channelName(const QString &dataFolder)
{
    // Short and free of path characters; the same folder spelt differently gives the same name.
    const QString canonical = QFileInfo(dataFolder).canonicalFilePath();
    const QByteArray key = (canonical.isEmpty() ? QDir::cleanPath(dataFolder) : canonical).toUtf8();
    return QStringLiteral("tavrimo-")
        + QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(24));
}

} // namespace tavrimo

#include "moc_instance_lock.cpp"
