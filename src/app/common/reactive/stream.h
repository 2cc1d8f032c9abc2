#pragma once

#include "common/reactive/subscription.h"
#include "common/time/timer_source.h"

#include <QObject>
#include <QPointer>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace tavrimo {

// A source of values that listeners subscribe to. Cheap to copy: copies share the source.
// Every value is delivered on the UI thread. Whether a new listener first gets the latest value
// depends on the source (see ValueSubject and EventSubject); operators keep that behaviour.
// A source that can fail (a watched query) tells its failures apart from values; operators pass them on.
template <typename T>
class Stream {
public:
    using value_type = T;
    using Listener = std::function<void(const T &)>;
    // A failure of the source; values may follow once it recovers.
    using FailureListener = std::function<void(const std::exception_ptr &)>;
    using SubscribeFunction = std::function<Subscription(Listener, FailureListener)>;

    // A source that never fails.
    template <typename F>
    requires std::is_invocable_r_v<Subscription, F, Listener>
    explicit Stream(F subscribe)
        : m_subscribe([subscribe = std::move(subscribe)](Listener listener, const FailureListener &) {
              return subscribe(std::move(listener));
          })
    {
    }
    // A source that may fail.
    template <typename F>
    requires std::is_invocable_r_v<Subscription, F, Listener, FailureListener>
    explicit Stream(F subscribe) : m_subscribe(std::move(subscribe)) {}

    // The listener gets values until the returned subscription is cancelled or destroyed; failures
    // go to `onFailure`, and are dropped without one.
    [[nodiscard]] Subscription subscribe(Listener listener, FailureListener onFailure = {}) const
    {
        if (!onFailure)
            onFailure = [](const std::exception_ptr &) {};
        return m_subscribe(std::move(listener), std::move(onFailure));
    }

    // The listener gets values for as long as the owner lives.
    void listen(QObject *owner, Listener listener) const
    {
        QPointer<QObject> guard(owner);
        Subscription subscription = subscribe([guard, listener = std::move(listener)](const T &value) {
            if (guard)
                listener(value);
        });
        if (guard)
            new detail::SubscriptionHolder(std::move(subscription), owner);
    }

    template <typename F>
    auto map(F transform) const -> Stream<std::decay_t<std::invoke_result_t<F, const T &>>>
    {
        using U = std::decay_t<std::invoke_result_t<F, const T &>>;
        return Stream<U>([source = *this, transform](typename Stream<U>::Listener out, FailureListener failed) {
            return source.subscribe([transform, out](const T &value) { out(transform(value)); }, failed);
        });
    }

    // Skips every value equal to the one delivered just before it.
    Stream<T> distinct() const
    {
        return Stream<T>([source = *this](Listener out, FailureListener failed) {
            auto last = std::make_shared<std::optional<T>>();
            return source.subscribe(
                [last, out](const T &value) {
                    if (*last && **last == value)
                        return;
                    *last = value;
                    out(value);
                },
                failed);
        });
    }

    // Follows the stream made from the latest value only; the previous inner stream is dropped.
    template <typename F>
    auto switchMap(F toStream) const -> std::decay_t<std::invoke_result_t<F, const T &>>
    {
        using Inner = std::decay_t<std::invoke_result_t<F, const T &>>;
        using U = typename Inner::value_type;
        return Inner([source = *this, toStream](typename Stream<U>::Listener out, FailureListener failed) {
            auto inner = std::make_shared<Subscription>();
            auto outer = std::make_shared<Subscription>(source.subscribe(
                [toStream, out, failed, inner](const T &value) {
                    inner->cancel();
                    const Inner next = toStream(value);
                    *inner = next.subscribe(out, failed);
                },
                failed));
            return Subscription([inner, outer] {
                outer->cancel();
                inner->cancel();
            });
        });
    }

    // Delivers a value only once no newer one came for the given quiet time.
    // The timer source must outlive every subscription.
    Stream<T> debounce(std::chrono::milliseconds quiet, TimerSource &timers) const
    {
        return Stream<T>([source = *this, quiet, timers = &timers](Listener out, FailureListener failed) {
            auto pending = std::make_shared<Subscription>();
            auto upstream = std::make_shared<Subscription>(source.subscribe(
                [quiet, timers, out, pending](const T &value) {
                    *pending = timers->schedule(quiet, [out, value] { out(value); });
                },
                failed));
            return Subscription([upstream, pending] {
                upstream->cancel();
                pending->cancel();
            });
        });
    }

private:
    SubscribeFunction m_subscribe;
};

// Combines the latest value of every stream once each has delivered one, and again on every change.
template <typename F, typename... Ts>
auto combineLatest(F combine, Stream<Ts>... streams) -> Stream<std::decay_t<std::invoke_result_t<F, const Ts &...>>>
{
    using R = std::decay_t<std::invoke_result_t<F, const Ts &...>>;
    return Stream<R>([combine, sources = std::make_tuple(streams...)](typename Stream<R>::Listener out,
                                                                      typename Stream<R>::FailureListener failed) {
        auto latest = std::make_shared<std::tuple<std::optional<Ts>...>>();
        auto parts = std::make_shared<std::vector<Subscription>>();
        const auto deliverIfComplete = [latest, combine, out] {
            std::apply(
                [&](const auto &...values) {
                    if ((values.has_value() && ...))
                        out(combine(*values...));
                },
                *latest);
        };
        [&]<std::size_t... I>(std::index_sequence<I...>)
        {
            (parts->push_back(std::get<I>(sources).subscribe(
                 [latest, deliverIfComplete](const auto &value) {
                     std::get<I>(*latest) = value;
                     deliverIfComplete();
                 },
                 failed)),
             ...);
        }
        (std::index_sequence_for<Ts...>{});
        return Subscription([parts] {
            for (Subscription &part : *parts)
                part.cancel();
        });
    });
}

} // namespace tavrimo
