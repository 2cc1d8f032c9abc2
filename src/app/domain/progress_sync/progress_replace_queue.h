#pragma once

#include <QCoroTask>
#include <coroutine>
#include <deque>
#include <functional>

namespace tavrimo {

// The one serial queue of every operation that replaces local progress (a sync reply, a full
// resync, clean-up, clear, logout): they run one at a time, in order of arrival. A replacing
// operation starts a new generation, so a sync reply fetched before it is dropped instead of
// re-inserting what it removed.
class ProgressReplaceQueue {
public:
    quint64 generation() const { return m_generation; }

    // Runs the action in turn; a new generation starts once it has succeeded.
    QCoro::Task<> replace(std::function<QCoro::Task<>()> action);
    // Runs the action in turn only while the generation is still `since`; yields whether it ran.
    QCoro::Task<bool> applyIfCurrent(quint64 since, std::function<QCoro::Task<>()> action);
    // A replacement fetched at generation `since`: runs like `replace` only while that generation is still
    // current, so a snapshot that arrives after a wipe or another replacement writes nothing.
    QCoro::Task<bool> replaceIfCurrent(quint64 since, std::function<QCoro::Task<>()> action);

private:
    struct Turn {
        ProgressReplaceQueue *queue;
        bool await_ready() const noexcept { return !queue->m_busy; }
        void await_suspend(std::coroutine_handle<> waiter) { queue->m_waiters.push_back(waiter); }
        void await_resume() noexcept { queue->m_busy = true; }
    };

    QCoro::Task<> runInTurn(std::function<QCoro::Task<>()> action);
    std::function<QCoro::Task<>()> startingGeneration(std::function<QCoro::Task<>()> action);
    void release();

    bool m_busy = false;
    quint64 m_generation = 0;
    std::deque<std::coroutine_handle<>> m_waiters;
};

} // namespace tavrimo
