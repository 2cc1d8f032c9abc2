#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <coroutine>
#include <utility>

namespace tavrimo {

// Awaits a future whose work runs on another thread and resumes the awaiting coroutine through a
// watcher the context owns. A context that goes first takes the watcher, and its queued answer, with
// it: the coroutine is never resumed and its frame is left as it is, since its owners, and those of
// the coroutines awaiting it, may be gone too. QCoro's own `co_await future` resumes from a watcher
// nothing owns, however late.
template <typename T>
class FutureInContext {
public:
    FutureInContext(QObject &context, QFuture<T> future) : m_context(context), m_future(std::move(future)) {}

    bool await_ready() const { return m_future.isFinished(); }
    void await_suspend(std::coroutine_handle<> awaiting)
    {
        auto *watcher = new QFutureWatcher<T>(&m_context);
        QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [watcher, awaiting] {
            watcher->disconnect();
            watcher->deleteLater();
            awaiting.resume();
        });
        watcher->setFuture(m_future);
    }
    T await_resume() { return m_future.result(); }

private:
    QObject &m_context;
    QFuture<T> m_future;
};

template <typename T>
FutureInContext<T> awaitFutureIn(QObject &context, QFuture<T> future)
{
    return FutureInContext<T>(context, std::move(future));
}

} // namespace tavrimo
