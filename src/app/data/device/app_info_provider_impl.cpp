#include "data/device/app_info_provider_impl.h"

namespace tavrimo {

AppInfoProviderImpl::AppInfoProviderImpl(engine::MethodChannel channel) : m_channel(std::move(channel)) {}

QCoro::Task<QString> AppInfoProviderImpl::getAppVersion()
{
    auto call = m_channel.invokeMethod(QStringLiteral("getAll"));
    const QVariant info = co_await std::move(call);
    // "buildNumber" travels separately and is deliberately left out.
    co_return info.toMap().value(QStringLiteral("version")).toString();
}

} // namespace tavrimo
