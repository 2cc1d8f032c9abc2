/*
 * Reads, writes and removes preferences by sending the host a method name with a map of arguments
 * and waiting for its reply. A reply of the wrong type becomes a PreferencesStoreError, while the
 * channel's own errors pass through to the caller.
 */
#include "infrastructure/shared_preferences.h"
#include "channels/channel_names.h"

namespace tavrimo {

SharedPreferences::SharedPreferences(engine::BinaryMessenger &messenger)
    : m_channel(QString(channels::kSharedPreferences), messenger)
{
}

QCoro::Task<std::optional<QString>> SharedPreferences::getString(QString key) const
{
    const QVariantMap arguments{{QStringLiteral("key"), key}};
    auto call = m_channel.invokeMethod(QStringLiteral("getString"), arguments);
    const QVariant reply = co_await std::move(call);
    // A null reply means there is no value for the key; it is tested before the type, or a missing
    // key would count as an error.
    if (reply.isNull())
        co_return std::nullopt;
    if (reply.typeId() != QMetaType::QString)
        throw PreferencesStoreError("the preferences store answered getString with a non-text value");
    co_return reply.toString();
}

QCoro::Task<> SharedPreferences::setString(QString key, QString value) const
{
    const QVariantMap arguments{{QStringLiteral("key"), key}, {QStringLiteral("value"), value}};
    auto call = m_channel.invokeMethod(QStringLiteral("setString"), arguments);
    const QVariant reply = co_await std::move(call);
    // The type is checked first because toBool would also accept a number such as 1.
    if (reply.typeId() != QMetaType::Bool || !reply.toBool())
        throw PreferencesStoreError("the preferences store did not take the value");
}

QCoro::Task<> SharedPreferences::remove(QString key) const
{
    const QVariantMap arguments{{QStringLiteral("key"), key}};
    auto call = m_channel.invokeMethod(QStringLiteral("remove"), arguments);
    // The reply is dropped, so a refusal sent as false goes unnoticed by the caller.
    co_await std::move(call);
}

} // namespace tavrimo
