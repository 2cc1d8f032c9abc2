#include "data/device/device_id_provider_impl.h"

#include "data/device/device_log.h"

#include <exception>

namespace tavrimo {

DeviceIdProviderImpl::DeviceIdProviderImpl(DeviceIdSource source)
    : m_source(std::move(source))
{
}

QCoro::Task<QString> DeviceIdProviderImpl::getDeviceId()
{
    // A copy: QCoro's co_return moves from a non-const lvalue, which would empty the member.
    if (m_deviceId)
        co_return QString(*m_deviceId);
    auto generation = generateDeviceId();
    const QString deviceId = co_await std::move(generation);
    m_deviceId = deviceId;
    co_return deviceId;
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
