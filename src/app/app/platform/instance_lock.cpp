#include "app/platform/instance_lock.h"

#include "common/async/stop_request.h"
#include "common/logging/log_categories.h"
#include "common/reactive/first_value.h"
#include "common/reactive/value_subject.h"
#include "common/time/timer_source.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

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

// Decides a wait with `value` once `delay` has passed, or at once when a stop is asked for, whichever comes first;
// neither decides it after this object has gone.
class TimeLimitOrStop {
public:
    TimeLimitOrStop(ValueSubject<bool> &outcome, bool value, TimerSource &timers, std::chrono::milliseconds delay,
                    const StopRequest *stop)
        : m_timeLimit(timers.schedule(delay, [&outcome, value] { outcome.add(value); }))
    {
        if (!stop)
            return;
        m_stopping = QObject::connect(stop, &StopRequest::stopRequested, [&outcome, value] { outcome.add(value); });
        if (stop->requested())
            outcome.add(value);
    }
    TimeLimitOrStop(const TimeLimitOrStop &) = delete;
    TimeLimitOrStop &operator=(const TimeLimitOrStop &) = delete;
    ~TimeLimitOrStop() { QObject::disconnect(m_stopping); }

private:
    Subscription m_timeLimit;
    QMetaObject::Connection m_stopping;
};

// The later start's pause between two asks, cut short by a stop.
QCoro::Task<> pause(TimerSource &timers, std::chrono::milliseconds delay, const StopRequest &stop)
{
    ValueSubject<bool> over;
    const TimeLimitOrStop ending(over, true, timers, delay, &stop);
    auto waiting = firstValue(over.stream());
    co_await std::move(waiting);
}

QString openFailure(int error, const QString &folder)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("no room on the disk for the lock file in %1").arg(folder);
    case EROFS:
        return QStringLiteral("the disk of %1 is read-only").arg(folder);
    case EACCES:
    case EPERM:
        return QStringLiteral("no permission to write the lock file in %1").arg(folder);
    default:
        return QStringLiteral("cannot open the lock file in %1: %2")
            .arg(folder, QString::fromLocal8Bit(std::strerror(error)));
    }
}

} // namespace

InstanceLock::InstanceLock(QString dataFolder, QObject *parent) : QObject(parent), m_dataFolder(std::move(dataFolder))
{
}

InstanceLock::~InstanceLock()
{
    // The file stays: removing it could let a later start lock a file another start has just opened.
    if (m_lockFile >= 0)
        ::close(m_lockFile);
}

InstanceLock::Claim InstanceLock::tryClaim()
{
    m_failure.clear();
    if (m_lockFile >= 0)
        return Claim::Owned;
    if (!QDir().mkpath(m_dataFolder)) {
        m_failure = QStringLiteral("cannot create the data folder %1").arg(m_dataFolder);
        return Claim::Failed;
    }
    const QByteArray path = QFile::encodeName(QDir(m_dataFolder).filePath(QStringLiteral("tavrimo.lock")));
    // Nothing is written into the file: an existing one is reused as it is, so a full disk never
    // stands in the way of the lock.
    int file = -1;
    do {
        file = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    } while (file < 0 && errno == EINTR);
    if (file < 0) {
        m_failure = openFailure(errno, m_dataFolder);
        return Claim::Failed;
    }
    int locked = -1;
    do {
        locked = ::flock(file, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked == 0) {
        m_lockFile = file;
        return Claim::Owned;
    }
    const int error = errno;
    ::close(file);
    if (error == EWOULDBLOCK)
        return Claim::HeldByAnotherCopy;
    m_failure = QStringLiteral("cannot lock the file tavrimo.lock in %1: %2")
                    .arg(m_dataFolder, QString::fromLocal8Bit(std::strerror(error)));
    return Claim::Failed;
}

void InstanceLock::listen(std::function<bool()> activate)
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
                if (peer->readLine() == kActivate && activate())
                    peer->write(kActivated);
                peer->disconnectFromServer();
            });
        }
    });
}

void InstanceLock::stopListening()
{
    if (m_server)
        m_server->close();
}

QCoro::Task<InstanceLock::Handover> InstanceLock::waitForOwner(TimerSource &timers, const StopRequest &stop,
                                                               std::chrono::milliseconds patience)
{
    const std::chrono::milliseconds deadline = timers.elapsed() + patience;
    while (true) {
        // Before the claim: a start that quits takes nothing over.
        if (stop.requested())
            co_return Handover::stopped;
        if (tryClaim() == Claim::Owned)
            co_return Handover::released;
        const std::chrono::milliseconds left = deadline - timers.elapsed();
        if (left <= std::chrono::milliseconds(0))
            co_return Handover::notAnswering;
        auto asking = askOwnerToActivate(m_dataFolder, timers, left, &stop);
        if (co_await std::move(asking))
            co_return Handover::activated;
        auto pausing = pause(timers, kRetryInterval, stop);
        co_await std::move(pausing);
    }
}

QCoro::Task<bool> InstanceLock::askOwnerToActivate(QString dataFolder, TimerSource &timers,
                                                   std::chrono::milliseconds timeLimit, const StopRequest *stop)
{
    // Whichever comes first decides: the owner's answer, a socket error, the time limit or a stop.
    ValueSubject<bool> outcome;
    const std::unique_ptr<QLocalSocket, DiscardSocket> socket(new QLocalSocket);
    QLocalSocket *const raw = socket.get();
    QObject::connect(raw, &QLocalSocket::connected, [raw] { raw->write(kActivate); });
    QObject::connect(raw, &QLocalSocket::readyRead, [raw, &outcome] {
        if (raw->canReadLine())
            outcome.add(raw->readLine() == kActivated);
    });
    QObject::connect(raw, &QLocalSocket::errorOccurred, [&outcome] { outcome.add(false); });
    const TimeLimitOrStop ending(outcome, false, timers, timeLimit, stop);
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
