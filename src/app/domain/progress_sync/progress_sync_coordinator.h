#pragma once

#include "common/reactive/stream.h"
#include "common/reactive/value_subject.h"

#include <QCoroTask>
#include <functional>

namespace tavrimo {

// Runs at most one sync at a time.
class ProgressSyncCoordinator {
public:
    virtual ~ProgressSyncCoordinator() = default;
    // Runs the action unless another one runs; a request meanwhile is dropped, not queued.
    virtual QCoro::Task<> run(std::function<QCoro::Task<>()> action) = 0;
    // True exactly while an action runs; replays its latest value, first false.
    virtual Stream<bool> inProgress() const = 0;
};

class DropProgressSyncCoordinator final : public ProgressSyncCoordinator {
public:
    QCoro::Task<> run(std::function<QCoro::Task<>()> action) override;
    Stream<bool> inProgress() const override { return m_flag.stream(); }

private:
    void setRunning(bool running);

    bool m_running = false;
    ValueSubject<bool> m_flag{false};
};

} // namespace tavrimo
