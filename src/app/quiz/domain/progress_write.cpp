/*
 * Shields the quiz from a failed progress write by turning the exception into a log line and a
 * crash report.
 */
#include "quiz/domain/progress_write.h"

#include "crash_reporting/crash_reporter.h"
#include "quiz/quiz_log.h"

#include <stdexcept>

namespace tavrimo {

QCoro::Task<> awaitProgressWrite(QCoro::Task<> write, CrashReporter &reporter, const char *what)
{
    // Both handlers reduce the failure to its text, so the report carries a runtime_error whatever
    // type was thrown; what tells the writes apart.
    std::optional<std::runtime_error> failure;
    try {
        co_await std::move(write);
    } catch (const std::exception &error) {
        failure.emplace(error.what());
    } catch (...) {
        failure.emplace("unknown error");
    }
    if (failure) {
        qCWarning(lcQuiz).noquote() << "Quiz progress not written (" << what << "):" << failure->what();
        reporter.captureException(*failure, {{QStringLiteral("quiz_progress_write"), QString::fromLatin1(what)}});
    }
}

} // namespace tavrimo
