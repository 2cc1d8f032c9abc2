#include "data/device/device_id_provider_impl.h"

#include "common/logging/log_categories.h"

#include <exception>

namespace tavrimo {

DeviceIdProviderImpl::DeviceIdProviderImpl(DeviceIdSource source)
    : m_source(std::move(source)),
      m_deviceId([this] { return generateDeviceId(); }, [](QString id) { return id; })
{
}

QCoro::Task<QString> DeviceIdProviderImpl::getDeviceId()
{
    return m_deviceId.get();
}

QCoro::Task<QString> DeviceIdProviderImpl::generateDeviceId()
{
    try {
        auto request = m_source();
        const std::optional<QString> answer = co_await std::move(request);
        qCDebug(lcDevice).noquote() << "Device id from platform:" << answer.value_or(QStringLiteral("null"));
        co_return answer.value_or(QString::fromLatin1(kUndefinedDeviceId));
    } catch (const std::exception &error) {
        qCDebug(lcDevice).noquote() << "Error while getting device id:" << error.what();
    }
    co_return QString::fromLatin1(kUndefinedDeviceId);
}

} // namespace tavrimo
