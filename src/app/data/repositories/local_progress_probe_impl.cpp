/*
 * Starts the checks together, then collects their results in list order; an empty list gives
 * false.
 */
#include "data/repositories/local_progress_probe_impl.h"

#include <exception>
#include <vector>

namespace tavrimo {

LocalProgressProbeImpl::LocalProgressProbeImpl(QList<Check> checks) : m_checks(std::move(checks)) {}

QCoro::Task<bool> LocalProgressProbeImpl::hasAnyProgress()
{
    std::vector<QCoro::Task<bool>> running;
    for (const Check &check : m_checks)
        running.push_back(check());
    bool any = false;
    std::exception_ptr error;
    // The loop does not stop at the first true or the first error, so no started check is left
    // unawaited; the earliest error in list order is the one rethrown.
    for (auto &task : running) {
        try {
            const bool found = co_await std::move(task);
            any = any || found;
        } catch (...) {
            if (!error)
                error = std::current_exception();
        }
    }
    if (error)
        std::rethrow_exception(error);
    co_return any;
}

} // namespace tavrimo
