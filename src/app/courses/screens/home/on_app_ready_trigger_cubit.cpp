/*
 * Runs the ready actions one after another as a coroutine that can outlast its cubit. The two
 * awaited steps go through runReported(), which logs and reports a standard exception so the
 * sequence goes on, and closing or destroying the cubit ends it before the next step.
 */
#include "courses/screens/home/on_app_ready_trigger_cubit.h"

#include "common/logging/log_categories.h"
#include "crash_reporting/crash_reporter.h"

#include <QPointer>
#include <exception>

namespace tavrimo {

namespace {

// The step is taken by value, so the callable lives in this coroutine's frame while it is
// suspended. Calling it inside the try also covers an exception thrown before a task is returned.
QCoro::Task<> runReported(std::function<QCoro::Task<>()> step, CrashReporter &crashReporter, const char *name)
{
    try {
        auto running = step();
        co_await std::move(running);
    } catch (const std::exception &error) {
        qCWarning(lcApp, "The home page's %s failed: %s", name, error.what());
        crashReporter.captureException(error, {{QStringLiteral("homeReadyAction"), QString::fromLatin1(name)}});
    }
}

} // namespace

OnAppReadyTriggerCubit::OnAppReadyTriggerCubit(Actions actions, CrashReporter &crashReporter, QObject *parent)
    : QObject(parent),
      m_actions(std::move(actions)),
      m_crashReporter(crashReporter)
{
}

QCoro::Task<> OnAppReadyTriggerCubit::trigger()
{
    // Everything a step needs is copied first: the cubit may be gone when a step returns.
    QPointer<OnAppReadyTriggerCubit> self(this);
    const Actions actions = m_actions;
    CrashReporter &crashReporter = m_crashReporter;
    // Checks the pointer before the flag, as a destroyed cubit has no flag to read.
    const auto alive = [&self] { return self && !self->m_closed; };

    if (!alive())
        co_return;
    auto offering = runReported(actions.offerProgressSync, crashReporter, "sync offer");
    co_await std::move(offering);
    if (!alive())
        co_return;
    auto hinting = runReported(actions.showStartupHint, crashReporter, "start-up hint");
    co_await std::move(hinting);
    if (!alive())
        co_return;
    actions.enableDeepLinks();
}

} // namespace tavrimo

#include "moc_on_app_ready_trigger_cubit.cpp"
