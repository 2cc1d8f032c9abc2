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

// Starting the program again on a data folder that a running copy holds brings that copy's window
// forward: the running copy listens on a local socket named after the folder, and the later start,
// told by the lock that another copy holds the folder, asks it there before it quits.
class ActivationChannel : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kAnswerTimeLimit{3000};

    // For the running copy, which must hold the folder's lock: `activate` runs whenever a later start
    // asks. A channel that cannot be opened is logged; the copy runs on without it.
    ActivationChannel(const QString &dataFolder, std::function<void()> activate, QObject *parent = nullptr);
    ~ActivationChannel() override;

    // For a later start: false when no running copy answered in time (it may still be starting, or hang).
    // The timers must outlive the task.
    static QCoro::Task<bool> askToActivate(QString dataFolder, TimerSource &timers,
                                           std::chrono::milliseconds timeLimit = kAnswerTimeLimit);

    // The socket's name for a data folder: the same folder spelt differently gives the same name.
    static QString socketName(const QString &dataFolder);

private:
    std::unique_ptr<QLocalServer> m_server;
};

} // namespace tavrimo
