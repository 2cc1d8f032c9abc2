#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

class QLocalServer;

namespace tavrimo {

class StopRequest;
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
    // How long a later start waits for a running copy that is still busy starting, or ending.
    static constexpr std::chrono::milliseconds kOwnerPatience{60000};
    // How often it looks again for a channel that is not there yet, or no longer.
    static constexpr std::chrono::milliseconds kRetryInterval{100};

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
    QString dataFolder() const { return m_dataFolder; }

    // For the owner: `activate` runs whenever a later start asks for the window, and says whether it
    // brought one forward; a copy without a window to show (one that is quitting) leaves the asker to
    // wait for its end.
    void listen(std::function<bool()> activate);
    // For the owner as it quits: later starts wait for the lock instead.
    void stopListening();

    // For a later start: asks the owner to bring its window forward. False when no owner answered
    // in time (it may still be starting, or hang), and at once when `stop` is asked for.
    // The timers and the stop must outlive the task.
    static QCoro::Task<bool> askOwnerToActivate(QString dataFolder, TimerSource &timers,
                                                std::chrono::milliseconds timeLimit = kAnswerTimeLimit,
                                                const StopRequest *stop = nullptr);

    enum class Handover {
        // The running copy brought its window forward.
        activated,
        // It ended meanwhile: this process now owns the folder.
        released,
        // It holds the folder but did not answer within the patience: it hangs.
        notAnswering,
        // The later start quits: it stopped waiting, and the folder stays the running copy's.
        stopped,
    };

    // For a later start that found the folder held: asks the running copy to bring its window
    // forward, again and again while it has no channel yet (it has just started) or any more (it is
    // quitting), and waits for its answer however busy it is, up to `patience`. Takes the folder
    // when the copy ends meanwhile. Ends at once when `stop` is asked for, so that no part of the wait
    // stays suspended after the process has quit. The timers and the stop must outlive the task.
    QCoro::Task<Handover> waitForOwner(TimerSource &timers, const StopRequest &stop,
                                       std::chrono::milliseconds patience = kOwnerPatience);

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
