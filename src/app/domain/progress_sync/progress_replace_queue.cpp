#include "domain/progress_sync/progress_replace_queue.h"

namespace tavrimo {

ProgressReplaceQueue::~ProgressReplaceQueue()
{
    // Taken out first: a waiter that ends here must find no queue left to change.
    const auto abandoned = std::exchange(m_turns->waiters, {});
}

void ProgressReplaceQueue::Turns::release()
{
    busy = false;
    if (waiters.empty())
        return;
    const std::shared_ptr<Wait::Callback> next = std::move(waiters.front());
    waiters.pop_front();
    next->wait().succeed(std::monostate{});
}

bool ProgressReplaceQueue::Turn::await_suspend(std::coroutine_handle<> waiter)
{
    wait = std::make_shared<Wait>();
    turns.waiters.push_back(std::make_shared<Wait::Callback>(wait));
    return wait->suspend(waiter);
}

void ProgressReplaceQueue::Turn::await_resume()
{
    if (wait)
        wait->take();
    turns.busy = true;
}

QCoro::Task<> ProgressReplaceQueue::runInTurn(std::shared_ptr<Turns> turns, std::function<QCoro::Task<>()> action)
{
    co_await Turn{*turns, nullptr};
    try {
        auto task = action();
        co_await std::move(task);
    } catch (...) {
        turns->release();
        throw;
    }
    turns->release();
}

QCoro::Task<> ProgressReplaceQueue::replace(std::function<QCoro::Task<>()> action)
{
    std::function<QCoro::Task<>()> replacing = [turns = m_turns, action = std::move(action)]() -> QCoro::Task<> {
        auto task = action();
        co_await std::move(task);
        ++turns->generation;
    };
    auto task = runInTurn(m_turns, std::move(replacing));
    co_await std::move(task);
}

QCoro::Task<bool> ProgressReplaceQueue::applyIfCurrent(quint64 since, std::function<QCoro::Task<>()> action)
{
    bool ran = false;
    std::function<QCoro::Task<>()> guarded = [turns = m_turns, since, &ran,
                                              action = std::move(action)]() -> QCoro::Task<> {
        if (turns->generation != since)
            co_return;
        ran = true;
        auto task = action();
        co_await std::move(task);
    };
    auto task = runInTurn(m_turns, std::move(guarded));
    co_await std::move(task);
    co_return ran;
}

} // namespace tavrimo
