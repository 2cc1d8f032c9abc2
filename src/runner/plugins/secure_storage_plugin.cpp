/*
 * Serves read, write and delete of secure entries without blocking the calling thread. handle
 * checks the arguments, and run parks the result under a call number and posts the operation to
 * the keychain thread. The outcome is posted back to answer, which finds the result by that number
 * and completes it. Only the number crosses threads, so results stay on the side they came from.
 */
#include "secure_storage_plugin.h"

#include "channels/channel_names.h"
#include "channels/secure_storage_codes.h"

#include <QStringDecoder>

SecureStoragePlugin::SecureStoragePlugin(engine::PluginRegistrar &registrar, std::unique_ptr<Keychain> keychain)
    : ChannelPlugin(QString(channels::kSecureStorage), registrar),
      m_keychain(std::move(keychain))
{
    m_keychainThread.setObjectName(QStringLiteral("Keychain"));
    // Calls posted to this object now run on the keychain thread, whose event loop the keychain's
    // jobs need.
    m_onKeychainThread.moveToThread(&m_keychainThread);
    m_keychainThread.start();
}

SecureStoragePlugin::~SecureStoragePlugin()
{
    // Quitting ends the event loop and waiting lets the running step finish, so the thread no
    // longer uses the keychain or this plugin when the members are destroyed.
    m_keychainThread.quit();
    m_keychainThread.wait();
}

namespace {

QString storeErrorCode(QKeychain::Error error)
{
    switch (error) {
    case QKeychain::NoBackendAvailable:
        return QString(channels::secure_storage::kNoStore);
    case QKeychain::AccessDenied:
        return QString(channels::secure_storage::kLockedStore);
    default:
        return QString(channels::secure_storage::kStoreError);
    }
}

} // namespace

// An absent entry is a success with a null value, which sets it apart from a stored empty text.
void SecureStoragePlugin::answerRead(QKeychain::Error error, const QString &errorText, const QByteArray &stored,
                                     const engine::MethodResult &result)
{
    switch (error) {
    case QKeychain::NoError:
        break;
    case QKeychain::EntryNotFound:
        result.success(QVariant());
        return;
    default:
        result.error(storeErrorCode(error), errorText, int(error));
        return;
    }
    // Stateless makes a sequence cut off at the end an error instead of holding it back for more
    // input.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Assigning to a QString performs the decoding, so hasError is meaningful only after this
    // line.
    const QString text = utf8.decode(stored);
    if (utf8.hasError())
        result.error(QString(channels::secure_storage::kUnreadableEntry), QStringLiteral("The entry is not text"), {});
    else
        result.success(text);
}

// A missing or non-text argument throws from stringArgument before run is entered, so no result is
// left waiting.
void SecureStoragePlugin::handle(const engine::MethodCall &call, const engine::MethodResult &result)
{
    const QString &method = call.method;
    if (method == QStringLiteral("read"))
        run(Keychain::Operation::read, stringArgument(call, QStringLiteral("key")), {}, result);
    else if (method == QStringLiteral("write"))
        run(Keychain::Operation::write, stringArgument(call, QStringLiteral("key")),
            stringArgument(call, QStringLiteral("value")), result);
    else if (method == QStringLiteral("delete"))
        run(Keychain::Operation::remove, stringArgument(call, QStringLiteral("key")), {}, result);
    else
        result.notImplemented();
}

void SecureStoragePlugin::run(Keychain::Operation operation, const QString &key, const QString &value,
                              const engine::MethodResult &result)
{
    const quint64 call = ++m_lastCall;
    // Stored before posting, so that the answer finds it however soon it comes.
    m_waiting.emplace(call, result);
    Keychain *keychain = m_keychain.get();
    QMetaObject::invokeMethod(&m_onKeychainThread, [this, keychain, call, operation, key, value] {
        keychain->start(operation, key, value, [this, call, operation](const KeychainAnswer &answer) {
            QMetaObject::invokeMethod(&m_uiThread,
                                      [this, call, operation, answer] { this->answer(call, operation, answer); });
        });
    });
}

// Extracting removes the entry, so a call is answered at most once, and a second answer finds
// nothing and is dropped. Deleting an absent entry counts as success, since the wanted state
// already holds.
void SecureStoragePlugin::answer(quint64 call, Keychain::Operation operation, const KeychainAnswer &answer)
{
    const auto waiting = m_waiting.extract(call);
    if (waiting.empty())
        return;
    const engine::MethodResult &result = waiting.mapped();
    if (operation == Keychain::Operation::read)
        answerRead(answer.error, answer.errorText, answer.stored, result);
    else if (answer.error == QKeychain::NoError || answer.error == QKeychain::EntryNotFound)
        result.success(QVariant());
    else
        result.error(storeErrorCode(answer.error), answer.errorText, int(answer.error));
}
