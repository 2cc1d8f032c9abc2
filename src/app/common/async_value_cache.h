#pragma once

#include "common/empty_value.h"
#include "common/reactive/first_value.h"
#include "common/reactive/value_subject.h"

#include <QCoroTask>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace tavrimo {

// One asynchronous value, fetched once and kept until invalidated. Concurrent callers share one
// fetch; a failed fetch (or an empty value) is not kept. A fetch that was running when the cache
// was invalidated still answers its callers but never stores its value over the newer state.
template <typename Raw, typename Value>
class AsyncValueCache {
public:
    using Fetch = std::function<QCoro::Task<Raw>()>;
    using Map = std::function<Value(Raw)>;

    AsyncValueCache(Fetch fetch, Map map) : m_state(std::make_shared<State>(std::move(fetch), std::move(map))) {}

    QCoro::Task<Value> get()
    {
        const std::shared_ptr<State> state = m_state;
        // A copy: co_return of a non-const lvalue moves it, which would empty the cached value.
        if (state->cached)
            co_return Value(*state->cached);
        const std::shared_ptr<Flight> flight = state->inFlight ? state->inFlight : startFetch(state);
        auto waiting = firstValue(flight->stream());
        Outcome outcome = co_await std::move(waiting);
        if (const auto *error = std::get_if<std::exception_ptr>(&outcome))
            std::rethrow_exception(*error);
        co_return std::get<Value>(std::move(outcome));
    }

    void invalidate()
    {
        m_state->cached.reset();
        m_state->inFlight.reset();
    }

private:
    using Outcome = std::variant<Value, std::exception_ptr>;
    using Flight = ValueSubject<Outcome>;

    struct State {
        State(Fetch fetchFunction, Map mapFunction) : fetch(std::move(fetchFunction)), map(std::move(mapFunction)) {}
        Fetch fetch;
        Map map;
        std::optional<Value> cached;
        std::shared_ptr<Flight> inFlight;
    };

    static std::shared_ptr<Flight> startFetch(std::shared_ptr<State> state)
    {
        auto flight = std::make_shared<Flight>();
        state->inFlight = flight;
        runFetch(state, flight);
        return flight;
    }

    static QCoro::Task<> runFetch(std::shared_ptr<State> state, std::shared_ptr<Flight> flight)
    {
        Outcome outcome;
        try {
            auto fetching = state->fetch();
            Raw raw = co_await std::move(fetching);
            outcome = state->map(std::move(raw));
        } catch (...) {
            outcome = std::current_exception();
        }
        if (state->inFlight == flight) {
            state->inFlight.reset();
            if (const auto *value = std::get_if<Value>(&outcome); value && !isEmptyValue(*value))
                state->cached = *value;
        }
        flight->add(std::move(outcome));
    }

    std::shared_ptr<State> m_state;
};

} // namespace tavrimo
