#include "crash_reporting/crash_reporter.h"

#include <stdexcept>

namespace tavrimo {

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
        captureException(std::runtime_error("non-standard exception"), unhandled);
        failure = std::current_exception();
    }
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace tavrimo
