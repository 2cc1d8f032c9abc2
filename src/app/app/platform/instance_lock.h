#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

class QLocalServer;

namespace tavrimo {

class TimerSource;

// One running copy of the application per data folder: two copies would overwrite each other's
// settings. The owner holds an advisory lock on the file "tavrimo.lock" in the folder for the life of
// its process; the kernel drops it when the process ends however it ends, so a file left behind never
// counts as a running copy. The owner also listens on a local channel named after the folder, through
// which a later start asks it to bring its window forward.
class InstanceLock : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kAnswerTimeLimit{3000};

    explicit InstanceLock(QString dataFolder, QObject *parent = nullptr);
    ~InstanceLock() override;

    enum class Claim {
        Owned,
        // Another running process holds the lock.
        HeldByAnotherCopy,
        // The lock could not be taken at all (a folder or lock file that cannot be created or opened, a
        // full or read-only disk, a file system without locks): `failure` says why.
        Failed,
    };

    // Whether this process now owns the folder. Besides the empty lock file nothing in the folder is
    // touched; the lock is released when this object or the process ends.
    Claim tryClaim();
    QString failure() const { return m_failure; }

    // For the owner: `activate` runs whenever a later start asks for the window.
    void listen(std::function<void()> activate);

    // For a later start: asks the owner to bring its window forward. False when no owner answered
    // in time (it may still be starting, or hang).
    // The timers must outlive the task.
    static QCoro::Task<bool> askOwnerToActivate(QString dataFolder, TimerSource &timers,
                                                std::chrono::milliseconds timeLimit = kAnswerTimeLimit);

    // The local channel's name for a data folder.
    static QString channelName(const QString &dataFolder);

private:
    QString m_dataFolder;
    // The open lock file while this process holds its lock, else -1.
    int m_lockFile = -1;
    QString m_failure;
    std::unique_ptr<QLocalServer> m_server;
};

} // namespace tavrimo
