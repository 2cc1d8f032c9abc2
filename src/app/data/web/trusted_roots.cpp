#include "data/web/trusted_roots.h"

#include "common/reactive/first_value.h"

namespace tavrimo {

TrustedRoots::TrustedRoots(QSslConfiguration configuration) : m_configuration(std::move(configuration)) {}

void TrustedRoots::install(const QSslConfiguration &configuration)
{
    QSslConfiguration::setDefaultConfiguration(configuration);
    m_configuration.add(configuration);
}

QCoro::Task<QSslConfiguration> TrustedRoots::configuration() const
{
    auto waiting = firstValue(m_configuration.stream());
    QSslConfiguration configuration = co_await std::move(waiting);
    co_return configuration;
}

} // namespace tavrimo
