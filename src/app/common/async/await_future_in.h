#pragma once

#include "common/async/left_suspended.h"

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <coroutine>
#include <utility>

namespace tavrimo {

// Awaits a future whose work runs on another thread and resumes the awaiting coroutine through a
// watcher the context owns. A context that goes first takes the watcher, and its queued answer, with
// it: the coroutine is never resumed, since its owners, and those of the coroutines awaiting it, may be
// gone too; it drops the answer and is left suspended (`leaveSuspended`). QCoro's own `co_await future`
// resumes from a watcher nothing owns, however late.
template <typename T>
class FutureInContext {
public:
    FutureInContext(QObject &context, QFuture<T> future) : m_context(context), m_future(std::move(future)) {}

    bool await_ready() const { return m_future.isFinished(); }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiting)
    {
        auto *watcher = new QFutureWatcher<T>(&m_context);
        QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [watcher, awaiting] {
            watcher->disconnect();
            watcher->deleteLater();
            awaiting.resume();
        });
        // Gone unfinished, with the context. The answer, however large, is nobody's any more, even where the
        // frame has to stay.
        QObject::connect(watcher, &QObject::destroyed, [this, awaiting] {
            m_future = QFuture<T>();
            leaveSuspended(awaiting);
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
