#pragma once

#include "common/reactive/listener_list.h"
#include "common/reactive/stream.h"

#include <QList>
#include <memory>

namespace tavrimo {

// A broadcast that keeps every value: a new listener first gets all earlier values in order, then
// every later one. For rare events only (it never forgets).
template <typename T>
class ReplaySubject {
public:
    ReplaySubject() = default;
    ReplaySubject(const ReplaySubject &) = delete;
    ReplaySubject &operator=(const ReplaySubject &) = delete;

    // Call it on the UI thread; delivers now.
    void add(T value)
    {
        m_values->append(value);
        m_listeners->deliver(std::move(value));
    }

    Stream<T> stream() const
    {
        return Stream<T>([values = m_values, listeners = m_listeners](typename Stream<T>::Listener listener) {
            const QList<T> earlier = *values;
            for (const T &value : earlier)
                listener(value);
            return listeners->add(std::move(listener));
        });
    }

private:
    std::shared_ptr<QList<T>> m_values = std::make_shared<QList<T>>();
    std::shared_ptr<detail::ListenerList<T>> m_listeners = std::make_shared<detail::ListenerList<T>>();
};

} // namespace tavrimo
