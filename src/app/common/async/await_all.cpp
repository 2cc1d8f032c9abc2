/*
 * Awaits the tasks in vector order and holds back failures until the loop ends.
 */
#include "common/async/await_all.h"

#include <exception>

namespace tavrimo {

QCoro::Task<> awaitAll(std::vector<QCoro::Task<>> tasks)
{
    std::exception_ptr first;
    for (auto &task : tasks) {
        try {
            co_await std::move(task);
        } catch (...) {
            // First by position, not by time; later failures are dropped.
            if (!first)
                first = std::current_exception();
        }
    }
    if (first)
        std::rethrow_exception(first);
}

} // namespace tavrimo
