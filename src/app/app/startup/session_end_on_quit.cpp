/*
 * Waits for the login to end within a fixed limit and turns whatever is thrown into a warning, so
 * the quit goes on either way.
 */
#include "app/startup/session_end_on_quit.h"

#include "common/logging/log_categories.h"
#include "common/time/with_time_limit.h"

namespace tavrimo {
namespace {

constexpr std::chrono::seconds kQuitServerLimit{2};

} // namespace

QCoro::Task<> endSessionWithinQuitBudget(QCoro::Task<> ending, TimerSource &timers)
{
    try {
        auto bounded = withTimeLimit(std::move(ending), timers, kQuitServerLimit);
        co_await std::move(bounded);
    } catch (const std::exception &error) {
        qCWarning(lcApp) << "The login was not ended on the server before quitting:" << error.what();
    } catch (...) {
        // Something not derived from std::exception carries no text to log.
        qCWarning(lcApp) << "The login was not ended on the server before quitting";
    }
}

} // namespace tavrimo
