#include "secure_storage_plugin.h"
#include "channels/channel_names.h"

#include <QCoreApplication>
#include <qt6keychain/keychain.h>

namespace {

const QString kService = QStringLiteral("ru.tavrimo.secure_storage");

void finish(QKeychain::Job *job, const engine::MethodResult &result, bool returnsText)
{
    QObject::connect(job, &QKeychain::Job::finished, job, [result, returnsText](QKeychain::Job *done) {
        const QKeychain::Error error = done->error();
        if (error == QKeychain::NoError) {
            const auto *read = qobject_cast<QKeychain::ReadPasswordJob *>(done);
            result.success(returnsText && read ? QVariant(read->textData()) : QVariant());
        } else if (error == QKeychain::EntryNotFound) {
            result.success(QVariant());
        } else {
            result.error(QStringLiteral("keychain-error"), done->errorString(), int(error));
        }
    });
    job->start();
}

} // namespace

SecureStoragePlugin::SecureStoragePlugin(engine::PluginRegistrar &registrar)
    : ChannelPlugin(QString(channels::kSecureStorage), registrar)
{
}

void SecureStoragePlugin::handle(const engine::MethodCall &call, const engine::MethodResult &result)
{
    const QString &method = call.method;
    if (method == QStringLiteral("read")) {
        auto *job = new QKeychain::ReadPasswordJob(kService);
        job->setKey(stringArgument(call, QStringLiteral("key")));
        finish(job, result, true);
    } else if (method == QStringLiteral("write")) {
        auto *job = new QKeychain::WritePasswordJob(kService);
        job->setInsecureFallback(false);
        job->setKey(stringArgument(call, QStringLiteral("key")));
        job->setTextData(stringArgument(call, QStringLiteral("value")));
        finish(job, result, false);
    } else if (method == QStringLiteral("delete")) {
        auto *job = new QKeychain::DeletePasswordJob(kService);
        job->setKey(stringArgument(call, QStringLiteral("key")));
        finish(job, result, false);
    } else {
        result.notImplemented();
    }
}
