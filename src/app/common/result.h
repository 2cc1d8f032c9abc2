#pragma once

#include <QHashFunctions>
#include <exception>
#include <type_traits>
#include <utility>
#include <variant>

namespace tavrimo {

// The outcome of an operation: a success with a value or a failure with an error (often an
// enumeration value or an exception object). Equal when of the same case with equal contents.
template <typename T, typename E>
class Result {
public:
    using value_type = T;
    using error_type = E;

    static Result success(T value) { return Result(Success{std::move(value)}); }
    static Result failure(E error) { return Result(Failure{std::move(error)}); }

    bool isSuccess() const { return std::holds_alternative<Success>(m_case); }

    // Calls the handler that fits with the held object and returns what it returns.
    template <typename OnFailure, typename OnSuccess>
    auto fold(OnFailure onFailure, OnSuccess onSuccess) const
    {
        if (const auto *success = std::get_if<Success>(&m_case))
            return onSuccess(success->value);
        return onFailure(std::get<Failure>(m_case).error);
    }

    // The value of a success; a failure throws its own error object.
    const T &getOrThrow() const
    {
        if (const auto *success = std::get_if<Success>(&m_case))
            return success->value;
        const E &error = std::get<Failure>(m_case).error;
        if constexpr (std::is_same_v<E, std::exception_ptr>)
            std::rethrow_exception(error);
        else
            throw error;
    }

    // Continues a success with an operation that may itself fail; a failure is passed on.
    template <typename F>
    auto thenSuccess(F next) const -> std::invoke_result_t<F, const T &>
    {
        using Next = std::invoke_result_t<F, const T &>;
        static_assert(std::is_same_v<typename Next::error_type, E>, "the next step must fail the same way");
        if (const auto *success = std::get_if<Success>(&m_case))
            return next(success->value);
        return Next::failure(std::get<Failure>(m_case).error);
    }

    template <typename F>
    auto mapError(F transform) const -> Result<T, std::decay_t<std::invoke_result_t<F, const E &>>>
    {
        using Mapped = Result<T, std::decay_t<std::invoke_result_t<F, const E &>>>;
        if (const auto *success = std::get_if<Success>(&m_case))
            return Mapped::success(success->value);
        return Mapped::failure(transform(std::get<Failure>(m_case).error));
    }

    bool operator==(const Result &) const = default;

    // The hash of the held object; the case does not enter it.
    friend size_t qHash(const Result &result, size_t seed = 0)
    {
        return result.fold([seed](const E &error) { return qHash(error, seed); },
                           [seed](const T &value) { return qHash(value, seed); });
    }

private:
    struct Success {
        T value;
        bool operator==(const Success &) const = default;
    };
    struct Failure {
        E error;
        bool operator==(const Failure &) const = default;
    };

    explicit Result(std::variant<Success, Failure> state) : m_case(std::move(state)) {}

    std::variant<Success, Failure> m_case;
};

} // namespace tavrimo
