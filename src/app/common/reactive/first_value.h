#pragma once

#include "common/async/resumable_wait.h"
#include "common/reactive/stream.h"

#include <QCoroTask>
#include <memory>

namespace tavrimo {

// The next value of the stream (for a replaying stream: its latest value); a failure of the source
// that comes first is thrown. When every source the stream reads goes away first, AbandonedWait is
// thrown: the stream is only held while subscribing, so the wait keeps no source alive itself.
template <typename T>
QCoro::Task<T> firstValue(Stream<T> stream)
{
    using Wait = detail::ResumableWait<T>;
    const auto wait = std::make_shared<Wait>();
    Subscription subscription;
    {
        const Stream<T> source = std::move(stream);
        const auto callback = std::make_shared<typename Wait::Callback>(wait);
        subscription =
            source.subscribe([callback](const T &value) { callback->wait().succeed(value); },
                             [callback](const std::exception_ptr &failure) { callback->wait().fail(failure); });
    }
    T value = co_await detail::ResumableWaitAwaiter<T>{*wait};
    co_return value;
}

} // namespace tavrimo
