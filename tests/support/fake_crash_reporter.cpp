/*
 * Records the endpoint, breadcrumbs and captured faults in public fields for tests to read back.
 */
#include "support/fake_crash_reporter.h"

namespace tavrimo {

QCoro::Task<> FakeCrashReporter::start(QString endpoint, std::function<QCoro::Task<>()> runner)
{
    this->endpoint = endpoint;
    return runCapturing(std::move(runner));
}

void FakeCrashReporter::addBreadcrumb(QString message, QString category, QVariantMap data, QString type)
{
    breadcrumbs.append(
        {QDateTime::currentDateTimeUtc(), std::move(message), std::move(category), std::move(data), std::move(type)});
}

// Stores the user id as it is now, so a later clearUser does not alter earlier entries.
void FakeCrashReporter::capture(const std::exception &error, QVariantMap context)
{
    captured.append({QString::fromUtf8(error.what()), std::move(context), userId});
}

} // namespace tavrimo
