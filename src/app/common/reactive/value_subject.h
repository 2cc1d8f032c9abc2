#pragma once

#include "common/reactive/listener_list.h"
#include "common/reactive/stream.h"

#include <memory>
#include <optional>

namespace tavrimo {

// Holds the latest value and hands it to each new listener at once, then every later value.
// Values added from another thread are taken over on the UI thread.
template <typename T>
class ValueSubject {
public:
    ValueSubject() = default;
    explicit ValueSubject(T seed) { m_state->latest = std::move(seed); }
    ValueSubject(const ValueSubject &) = delete;
    ValueSubject &operator=(const ValueSubject &) = delete;

    void add(T value)
    {
        detail::runOnUiThread([weakState = std::weak_ptr<State>(m_state), value = std::move(value)] {
            if (const auto state = weakState.lock()) {
                state->latest = value;
                state->listeners->deliver(value);
            }
        });
    }

    const std::optional<T> &value() const { return m_state->latest; }

    Stream<T> stream() const
    {
        return Stream<T>([state = m_state](typename Stream<T>::Listener listener) {
            Subscription subscription = state->listeners->add(listener);
            if (state->latest) {
                const T replay = *state->latest;
                listener(replay);
            }
            return subscription;
        });
    }

private:
    struct State {
        std::optional<T> latest;
        std::shared_ptr<detail::ListenerList<T>> listeners = std::make_shared<detail::ListenerList<T>>();
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace tavrimo
