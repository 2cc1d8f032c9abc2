/*
 * Makes coroutines take turns: runInTurn waits on a Turn, runs the action, and release wakes the
 * oldest waiter. The other methods wrap the action first, to check the generation or to advance
 * it. No lock guards the state, so calls must stay on one thread.
 */
#include "domain/progress_sync/progress_replace_queue.h"

namespace tavrimo {

void ProgressReplaceQueue::release()
{
    m_busy = false;
    if (m_waiters.empty())
        return;
    const std::coroutine_handle<> next = m_waiters.front();
    // Removed before resuming, because the resumed coroutine may finish and call release() again
    // within this very call.
    m_waiters.pop_front();
    next.resume();
}

QCoro::Task<> ProgressReplaceQueue::runInTurn(std::function<QCoro::Task<>()> action)
{
    co_await Turn{this};
    try {
        auto task = action();
        co_await std::move(task);
    } catch (...) {
        // Without this a failed action would leave m_busy set and every later one waiting.
        release();
        throw;
    }
    release();
}

std::function<QCoro::Task<>()> ProgressReplaceQueue::startingGeneration(std::function<QCoro::Task<>()> action)
{
    return [this, action = std::move(action)]() -> QCoro::Task<> {
        auto task = action();
        co_await std::move(task);
        ++m_generation;
    };
}

QCoro::Task<> ProgressReplaceQueue::replace(std::function<QCoro::Task<>()> action)
{
    auto task = runInTurn(startingGeneration(std::move(action)));
    co_await std::move(task);
}

QCoro::Task<bool> ProgressReplaceQueue::replaceIfCurrent(quint64 since, std::function<QCoro::Task<>()> action)
{
    auto task = applyIfCurrent(since, startingGeneration(std::move(action)));
    const bool ran = co_await std::move(task);
    co_return ran;
}

QCoro::Task<bool> ProgressReplaceQueue::applyIfCurrent(quint64 since, std::function<QCoro::Task<>()> action)
{
    bool ran = false;
    std::function<QCoro::Task<>()> guarded = [this, since, &ran, action = std::move(action)]() -> QCoro::Task<> {
        // Checked when the turn comes, not at the call: with `since` 4, a replacement queued ahead
        // makes the generation 5 and this action is skipped.
        if (m_generation != since)
            co_return;
        ran = true;
        auto task = action();
        co_await std::move(task);
    };
    auto task = runInTurn(std::move(guarded));
    co_await std::move(task);
    co_return ran;
}

} // namespace tavrimo
