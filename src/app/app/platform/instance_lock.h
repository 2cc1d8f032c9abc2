#pragma once

#include <QCoroTask>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

class QLocalServer;

namespace tavrimo {

class TimerSource;

// One running copy of the application per data folder: two copies would overwrite each other's
// settings. The owner holds a lock file in the folder (a lock whose process has died is taken over)
// and listens on a local channel named after the folder, through which a later start asks it to
// bring its window forward.
class InstanceLock : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kAnswerTimeLimit{3000};

    explicit InstanceLock(QString dataFolder, QObject *parent = nullptr);
    ~InstanceLock() override;

    enum class Claim {
        Owned,
        // Another running copy holds the lock.
        HeldByAnotherCopy,
        // The lock could not be taken at all (a folder that cannot be created or written, a full disk):
        // `failure` says why.
        Failed,
    };

    // Whether this process now owns the folder; nothing in the folder is touched otherwise.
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
    QLockFile m_lock;
    QString m_failure;
    std::unique_ptr<QLocalServer> m_server;
};

} // namespace tavrimo
