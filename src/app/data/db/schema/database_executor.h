#pragma once

#include "data/db/query/sql_executor.h"
#include "data/db/schema/content_rows.h"

#include <QCoroTask>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace tavrimo {

// Where statements run: the database itself, or an open transaction handle. Work passed in
// runs on the database thread; results come back to the caller's (UI) thread.
class DatabaseExecutor {
public:
    virtual ~DatabaseExecutor() = default;

    // Runs a computation over the connection on the database thread and returns its result;
    // through a transaction handle it runs inside that transaction.
    template <typename F>
    auto doInBackground(F computation) -> QCoro::Task<std::invoke_result_t<F, SqlExecutor &>>;

    // Runs an action as one exclusive transaction (a savepoint when nested): committed when it
    // succeeds, rolled back and rethrown when it fails. Watchers hear of its writes once, at commit.
    template <typename F>
    auto transaction(F action) -> std::invoke_result_t<F, DatabaseExecutor &>;

    // Synchronous writes as one transaction and one change notice.
    QCoro::Task<> batch(std::function<void(SqlExecutor &)> writes);

    QCoro::Task<std::int64_t> getQuestionsCount(CourseId courseId);
    QCoro::Task<std::int64_t> getMultiCasesCount(CourseId courseId);
    QCoro::Task<std::vector<RangePacksTableData>> selectAllRangePacks(CourseId courseId);
    QCoro::Task<std::vector<SectionedPacksTableData>> selectAllSectionedPacks(CourseId courseId);

protected:
    // Runs a computation through `run`, which takes it as a job, and hands back its result.
    template <typename F, typename Run>
    static auto computeThrough(F computation, Run run) -> QCoro::Task<std::invoke_result_t<F, SqlExecutor &>>;

    virtual QCoro::Task<> runJob(std::function<void(SqlExecutor &)> job) = 0;
    virtual QCoro::Task<> runTransaction(std::function<QCoro::Task<>(DatabaseExecutor &)> action) = 0;
};

template <typename F>
auto DatabaseExecutor::doInBackground(F computation) -> QCoro::Task<std::invoke_result_t<F, SqlExecutor &>>
{
    return computeThrough(std::move(computation),
                          [this](std::function<void(SqlExecutor &)> job) { return runJob(std::move(job)); });
}

template <typename F, typename Run>
auto DatabaseExecutor::computeThrough(F computation, Run run) -> QCoro::Task<std::invoke_result_t<F, SqlExecutor &>>
{
    using T = std::invoke_result_t<F, SqlExecutor &>;
    if constexpr (std::is_void_v<T>) {
        auto task = run(std::function<void(SqlExecutor &)>(std::move(computation)));
        co_await std::move(task);
    } else {
        auto result = std::make_shared<std::optional<T>>();
        std::function<void(SqlExecutor &)> job = [computation = std::move(computation), result](SqlExecutor &e) {
            result->emplace(computation(e));
        };
        auto task = run(std::move(job));
        co_await std::move(task);
        co_return std::move(**result);
    }
}

template <typename F>
auto DatabaseExecutor::transaction(F action) -> std::invoke_result_t<F, DatabaseExecutor &>
{
    using T = typename std::invoke_result_t<F, DatabaseExecutor &>::value_type;
    if constexpr (std::is_void_v<T>) {
        auto task = runTransaction(std::function<QCoro::Task<>(DatabaseExecutor &)>(std::move(action)));
        co_await std::move(task);
    } else {
        auto result = std::make_shared<std::optional<T>>();
        std::function<QCoro::Task<>(DatabaseExecutor &)> wrapped =
            [action = std::move(action), result](DatabaseExecutor &executor) -> QCoro::Task<> {
            auto inner = action(executor);
            result->emplace(co_await std::move(inner));
        };
        auto task = runTransaction(std::move(wrapped));
        co_await std::move(task);
        co_return std::move(**result);
    }
}

} // namespace tavrimo
