#include "common/async/run_detached.h"

#include "common/async/abandoned_wait.h"
#include "common/async/unawaited_failure.h"

#include <stdexcept>

namespace tavrimo {

namespace {

QCoro::Task<> awaitAndReport(QCoro::Task<> task, QString what)
{
    try {
        co_await std::move(task);
    } catch (const AbandonedWait &) {
        // Its source went away with nothing more to do: not a failure.
    } catch (const std::exception &error) {
        reportUnawaitedFailure(what, error);
    } catch (...) {
        reportUnawaitedFailure(what, std::runtime_error("an error that is not an exception"));
    }
}

} // namespace

void runDetached(QCoro::Task<> task, QString what)
{
    // The returned task is dropped on purpose: the coroutine frees itself when it ends.
    awaitAndReport(std::move(task), std::move(what));
}

} // namespace tavrimo
