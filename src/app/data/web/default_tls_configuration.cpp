/*
 * Lets requests wait until the expected TLS configuration has become the process default. One
 * shared state holds the expectation and the event that releases the waiters.
 */
#include "data/web/default_tls_configuration.h"

#include "common/reactive/event_subject.h"
#include "common/reactive/first_value.h"

namespace tavrimo::default_tls {

namespace {

struct InstallState {
    bool expected = false;
    EventSubject<bool> installs;
};

InstallState &installState()
{
    static InstallState state;
    return state;
}

} // namespace

void expectInstall()
{
    installState().expected = true;
}

void install(const QSslConfiguration &configuration)
{
    QSslConfiguration::setDefaultConfiguration(configuration);
    InstallState &state = installState();
    // Cleared before the event, so a released coroutine that calls `installed()` again returns at
    // once.
    state.expected = false;
    state.installs.add(true);
}

QCoro::Task<> installed()
{
    InstallState &state = installState();
    if (!state.expected)
        co_return;
    auto waiting = firstValue(state.installs.stream());
    co_await std::move(waiting);
}

} // namespace tavrimo::default_tls
