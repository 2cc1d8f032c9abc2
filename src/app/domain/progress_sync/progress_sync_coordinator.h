#pragma once

#include "common/reactive/stream.h"
#include "common/reactive/value_subject.h"

#include <QCoroTask>
#include <functional>
#include <memory>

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

// A run may end after the coordinator is gone (its wait abandoned at shutdown): it then touches only
// the state it shares.
class DropProgressSyncCoordinator final : public ProgressSyncCoordinator {
public:
    QCoro::Task<> run(std::function<QCoro::Task<>()> action) override;
    Stream<bool> inProgress() const override { return m_state->flag.stream(); }

private:
    struct State {
        void setRunning(bool value);

        bool running = false;
        ValueSubject<bool> flag{false};
    };

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace tavrimo
