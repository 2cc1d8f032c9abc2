#pragma once

#include "common/reactive/listener_list.h"
#include "common/reactive/stream.h"

#include <memory>

namespace tavrimo {

// A broadcast of events: a listener gets only the events added after it subscribed; nothing is
// replayed or kept for later listeners.
template <typename T>
class EventSubject {
public:
    EventSubject() = default;
    EventSubject(const EventSubject &) = delete;
    EventSubject &operator=(const EventSubject &) = delete;

    // Delivers to the current listeners now (on the UI thread).
    void add(T value)
    {
        detail::runOnUiThread([weakListeners = std::weak_ptr(m_listeners), value = std::move(value)] {
            if (const auto listeners = weakListeners.lock())
                listeners->deliver(value);
        });
    }

    // Delivers on a later turn of the event loop to the listeners subscribed at the time of the call.
    // Call it on the UI thread.
    void post(T value) { m_listeners->deliverLater(std::move(value)); }

    Stream<T> stream() const
    {
        return Stream<T>([listeners = m_listeners](typename Stream<T>::Listener listener) {
            return listeners->add(std::move(listener));
        });
    }

private:
    std::shared_ptr<detail::ListenerList<T>> m_listeners = std::make_shared<detail::ListenerList<T>>();
};

} // namespace tavrimo
