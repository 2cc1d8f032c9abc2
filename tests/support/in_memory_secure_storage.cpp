/*
 * Installs a channel handler that serves read, write and delete from the public entries map. A set
 * error code makes its method fail before the map is touched, and reads and deletes are counted
 * before that, so failed calls count too.
 */
#include "support/in_memory_secure_storage.h"

#include "channels/channel_names.h"

namespace testing_support {

InMemorySecureStorage::InMemorySecureStorage(engine::BinaryMessenger &messenger)
    : m_channel(QString(channels::kSecureStorage), messenger)
{
    // The handler captures this, so the object must stay at the same address for as long as calls
    // can arrive.
    m_channel.setMethodCallHandler([this](const engine::MethodCall &call, const engine::MethodResult &result) {
        const QVariantMap arguments = call.arguments.toMap();
        const QString key = arguments.value(QStringLiteral("key")).toString();
        if (call.method == QLatin1String("read")) {
            ++reads;
            if (readErrorCode)
                return result.error(*readErrorCode, QStringLiteral("read failed"));
            // A missing key is a success without a value, not an error.
            return entries.contains(key) ? result.success(entries.value(key)) : result.success();
        }
        if (call.method == QLatin1String("write")) {
            if (writeErrorCode)
                return result.error(*writeErrorCode, QStringLiteral("write failed"));
            entries.insert(key, arguments.value(QStringLiteral("value")).toString());
            return result.success();
        }
        if (call.method == QLatin1String("delete")) {
            ++deletes;
            if (deleteErrorCode)
                return result.error(*deleteErrorCode, QStringLiteral("delete failed"));
            entries.remove(key);
            return result.success();
        }
        result.notImplemented();
    });
}

} // namespace testing_support
