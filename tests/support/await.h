#pragma once

#include <QCoroTask>
#include <QEventLoop>
#include <QTimer>
#include <exception>
#include <optional>
#include <stdexcept>

namespace testing_support {

namespace detail {

template <typename T>
QCoro::Task<> drive(QCoro::Task<T> task, std::optional<T> &result, std::exception_ptr &error, bool &done,
                    QEventLoop &loop)
{
    try {
        result.emplace(co_await std::move(task));
    } catch (...) {
        error = std::current_exception();
    }
    done = true;
    loop.quit();
}

inline QCoro::Task<> driveVoid(QCoro::Task<> task, std::exception_ptr &error, bool &done, QEventLoop &loop)
{
    try {
        co_await std::move(task);
    } catch (...) {
        error = std::current_exception();
    }
    done = true;
    loop.quit();
}

// A task that never finishes fails the test instead of hanging the whole run.
inline void runUntilDone(QEventLoop &loop, const bool &done)
{
    if (done)
        return;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    guard.start(60'000);
    loop.exec();
    if (!done)
        throw std::runtime_error("task did not finish");
}

} // namespace detail

// Runs the event loop until the task finishes and returns its value or rethrows its error.
// Tests only: the application never blocks on a task.
template <typename T>
T await(QCoro::Task<T> &&task)
{
    QEventLoop loop;
    std::optional<T> result;
    std::exception_ptr error;
    bool done = false;
    auto driver = detail::drive<T>(std::move(task), result, error, done, loop);
    detail::runUntilDone(loop, done);
    if (error)
        std::rethrow_exception(error);
    return std::move(*result);
}

inline void await(QCoro::Task<> &&task)
{
    QEventLoop loop;
    std::exception_ptr error;
    bool done = false;
    auto driver = detail::driveVoid(std::move(task), error, done, loop);
    detail::runUntilDone(loop, done);
    if (error)
        std::rethrow_exception(error);
}

} // namespace testing_support
