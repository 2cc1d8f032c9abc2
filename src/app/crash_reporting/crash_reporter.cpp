/*
 * Filters failed server exchanges out of the error reports and hands everything else to capture().
 * The start-up runner passes the same filter, so an exchange failure escaping it is only logged,
 * yet still rethrown to whoever waits for the runner.
 */
#include "crash_reporting/crash_reporter.h"

#include "common/exchange_failure.h"
#include "common/logging/log_categories.h"

#include <stdexcept>

namespace tavrimo {

void CrashReporter::captureException(const std::exception &error, QVariantMap context)
{
    if (dynamic_cast<const ExchangeFailure *>(&error)) {
        qCDebug(lcCrash, "not reported, a failed exchange: %s", error.what());
        return;
    }
    capture(error, std::move(context));
}

QCoro::Task<> CrashReporter::runCapturing(std::function<QCoro::Task<>()> runner)
{
    if (!runner)
        co_return;
    const QVariantMap unhandled{{QStringLiteral("unhandled"), true}};
    std::exception_ptr failure;
    try {
        auto run = runner();
        co_await std::move(run);
    } catch (const std::exception &error) {
        captureException(error, unhandled);
        failure = std::current_exception();
    } catch (...) {
        // A thrown int, say, has no what(), so a runtime_error is reported for it; the rethrow
        // below still passes on the int itself.
        captureException(std::runtime_error("non-standard exception"), unhandled);
        failure = std::current_exception();
    }
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace tavrimo
