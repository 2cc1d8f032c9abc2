#pragma once

#include "common/async/resumable_wait.h"

#include <QCoroTask>
#include <coroutine>
#include <deque>
#include <functional>
#include <memory>
#include <variant>

namespace tavrimo {

// The one serial queue of every operation that replaces local progress (a sync reply, a full
// resync, clean-up, clear, logout): they run one at a time, in order of arrival. A replacing
// operation starts a new generation, so a sync reply fetched before it is dropped instead of
// re-inserting what it removed. Operations still waiting when the queue goes away end with
// AbandonedWait; the one running ends as it will, touching nothing of the queue.
class ProgressReplaceQueue {
public:
    ProgressReplaceQueue() = default;
    ~ProgressReplaceQueue();
    ProgressReplaceQueue(const ProgressReplaceQueue &) = delete;
    ProgressReplaceQueue &operator=(const ProgressReplaceQueue &) = delete;

    quint64 generation() const { return m_turns->generation; }

    // Runs the action in turn; a new generation starts once it has succeeded.
    QCoro::Task<> replace(std::function<QCoro::Task<>()> action);
    // Runs the action in turn only while the generation is still `since`; yields whether it ran.
    QCoro::Task<bool> applyIfCurrent(quint64 since, std::function<QCoro::Task<>()> action);

private:
    using Wait = detail::ResumableWait<std::monostate>;

    // Shared with the running operation, which may outlive the queue.
    struct Turns {
        bool busy = false;
        quint64 generation = 0;
        std::deque<std::shared_ptr<Wait::Callback>> waiters;

        void release();
    };

    struct Turn {
        Turns &turns;
        std::shared_ptr<Wait> wait;
        bool await_ready() const noexcept { return !turns.busy; }
        bool await_suspend(std::coroutine_handle<> waiter);
        void await_resume();
    };

    static QCoro::Task<> runInTurn(std::shared_ptr<Turns> turns, std::function<QCoro::Task<>()> action);

    std::shared_ptr<Turns> m_turns = std::make_shared<Turns>();
};

} // namespace tavrimo
