#pragma once

#include "common/reactive/stream.h"

#include <QCoroTask>
#include <type_traits>
#include <variant>

namespace tavrimo {

// Tells the synchronisation that user progress changed and there is something to send.
class SyncTrigger {
public:
    virtual ~SyncTrigger() = default;

    // Payload-free events; nothing is replayed to late listeners.
    virtual Stream<std::monostate> events() const = 0;
    virtual void notify() = 0;

    // Awaits a progress write, then notifies and yields the write's result. A failed write is
    // passed on and notifies nobody. The trigger must outlive the write.
    template <typename T>
    QCoro::Task<T> use(QCoro::Task<T> write)
    {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(write);
            notify();
        } else {
            T result = co_await std::move(write);
            notify();
            co_return result;
        }
    }
};

} // namespace tavrimo
