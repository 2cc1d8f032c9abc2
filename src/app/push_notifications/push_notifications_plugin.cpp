/*
 * Sends named calls over a platform channel to the native push code and turns the loosely typed
 * replies into the app's types. Where a method returns a value, the reply's type is checked first,
 * so an unexpected shape becomes unknown, no token or false instead of an error. A call that fails
 * outright is not caught here and reaches the caller.
 */
#include "push_notifications/push_notifications_plugin.h"
#include "channels/channel_names.h"

#include <algorithm>

namespace tavrimo {

namespace {

// The value whose name the reply carries, among the first `known` names; else unknown.
template <typename E, std::size_t N>
E byName(const std::array<const char *, N> &names, std::size_t known, const QVariant &reply, E unknown)
{
    if (reply.typeId() != QMetaType::QString)
        return unknown;
    const QByteArray name = reply.toString().toLatin1();
    // `known` must not exceed N; it cuts off trailing names that should not be matched.
    const auto end = names.begin() + known;
    const auto found = std::find_if(names.begin(), end, [&](const char *candidate) { return name == candidate; });
    // The position is the enum value, so the names must stand in the enum's order: "denied" is
    // found at 1, which is PushPermissionStatus::denied.
    return found == end ? unknown : static_cast<E>(found - names.begin());
}

} // namespace

PushNotificationsPlugin::PushNotificationsPlugin(engine::BinaryMessenger &messenger)
    : m_channel(QString(channels::kPushNotifications), messenger)
{
}

QCoro::Task<> PushNotificationsPlugin::openNotificationSettings() const
{
    auto call = m_channel.invokeMethod(QStringLiteral("openNotificationSettings"));
    co_await std::move(call);
}

QCoro::Task<PushTokenWithProvider> PushNotificationsPlugin::getTokenWithProvider() const
{
    auto call = m_channel.invokeMethod(QStringLiteral("getTokenWithProvider"));
    const QVariant answer = co_await std::move(call);
    // A reply that is not a map becomes an empty one, which ends as no token and an unknown
    // provider.
    const QVariantMap reply = answer.toMap();
    const QVariant token = reply.value(QStringLiteral("token"));
    PushTokenWithProvider result;
    if (token.typeId() == QMetaType::QString)
        result.token = token.toString();
    // Of the provider names only the four real sources count; "unknown" is never sent.
    result.provider =
        byName(kPushTokenProviderNames, 4, reply.value(QStringLiteral("provider")), PushTokenProvider::unknown);
    co_return result;
}

QCoro::Task<bool> PushNotificationsPlugin::requestPermission() const
{
    auto call = m_channel.invokeMethod(QStringLiteral("requestPermission"));
    const QVariant reply = co_await std::move(call);
    // The type is checked because toBool() alone would also accept a text such as "true".
    co_return reply.typeId() == QMetaType::Bool &&reply.toBool();
}

QCoro::Task<PushPermissionStatus> PushNotificationsPlugin::getPermissionStatus() const
{
    auto call = m_channel.invokeMethod(QStringLiteral("getPermissionStatus"));
    const QVariant reply = co_await std::move(call);
    co_return byName(kPushPermissionStatusNames, 6, reply, PushPermissionStatus::unknown);
}

} // namespace tavrimo
