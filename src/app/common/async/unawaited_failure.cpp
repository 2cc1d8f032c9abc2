/*
 * Logs a failure, then passes it to one process-wide sink.
 */
#include "common/async/unawaited_failure.h"

#include "common/logging/log_categories.h"

#include <QtGlobal>

namespace tavrimo {
namespace {

// A function-local static is built on first use, whatever the order of static initialisation.
UnawaitedFailureSink &sink()
{
    static UnawaitedFailureSink instance;
    return instance;
}

} // namespace

void setUnawaitedFailureSink(UnawaitedFailureSink newSink)
{
    sink() = std::move(newSink);
}

void reportUnawaitedFailure(const QString &what, const std::exception &error)
{
    qCWarning(lcApp, "%s failed: %s", qPrintable(what), error.what());
    // Calling an empty std::function would throw, hence the test.
    if (sink())
        sink()(error, {{QStringLiteral("work"), what}});
}

} // namespace tavrimo
