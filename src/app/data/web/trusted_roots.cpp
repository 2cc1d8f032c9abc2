/*
 * Lets coroutines and blocked threads wait for the same TLS configuration: coroutines through the
 * value subject, threads through the gate. Installing or closing serves both, and a null subject
 * marks the closed state, which is final.
 */
#include "data/web/trusted_roots.h"

#include "common/async/abandoned_wait.h"
#include "common/reactive/first_value.h"

namespace tavrimo {

TrustedRoots::TrustedRoots() : m_configuration(std::make_unique<ValueSubject<QSslConfiguration>>()) {}

TrustedRoots::TrustedRoots(QSslConfiguration configuration)
    : m_configuration(std::make_unique<ValueSubject<QSslConfiguration>>(std::move(configuration)))
{
    // The value is there already, so a thread waiting at the gate has nothing to wait for.
    m_settled->open();
}

TrustedRoots::~TrustedRoots()
{
    m_settled->open();
}

void TrustedRoots::install(const QSslConfiguration &configuration)
{
    // A configuration that arrives after `close()` is dropped, and the process default stays
    // untouched.
    if (!m_configuration)
        return;
    // Set before the gate opens, because the threads it releases read the default at once.
    QSslConfiguration::setDefaultConfiguration(configuration);
    m_settled->open();
    m_configuration->add(configuration);
}

QCoro::Task<QSslConfiguration> TrustedRoots::configuration() const
{
    if (!m_configuration)
        throw AbandonedWait{};
    // Nothing of this object is used once the wait has begun, so it may go away meanwhile.
    auto waiting = firstValue(m_configuration->stream());
    QSslConfiguration configuration = co_await std::move(waiting);
    co_return configuration;
}

void TrustedRoots::close()
{
    // Taken out first: a request that ends here and asks again finds the roots closed.
    const std::unique_ptr<ValueSubject<QSslConfiguration>> closing = std::move(m_configuration);
    m_settled->open();
}

} // namespace tavrimo
