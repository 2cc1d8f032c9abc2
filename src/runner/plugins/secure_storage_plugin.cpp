#include "secure_storage_plugin.h"

#include "channels/channel_names.h"
#include "channels/secure_storage_codes.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace {

const QString kService = QStringLiteral("ru.tavrimo.secure_storage");

void answerStoreFailure(const QKeychain::Job &job, const engine::MethodResult &result)
{
    result.error(QString(channels::secure_storage::kStoreError), job.errorString(), int(job.error()));
}

void finish(QKeychain::Job *job, const engine::MethodResult &result)
{
    QObject::connect(job, &QKeychain::Job::finished, job, [result](QKeychain::Job *done) {
        if (const auto *read = qobject_cast<QKeychain::ReadPasswordJob *>(done)) {
            SecureStoragePlugin::answerRead(done->error(), done->errorString(), read->binaryData(), result);
        } else if (done->error() == QKeychain::NoError || done->error() == QKeychain::EntryNotFound) {
            result.success(QVariant());
        } else {
            answerStoreFailure(*done, result);
        }
    });
    job->start();
}

} // namespace

SecureStoragePlugin::SecureStoragePlugin(engine::PluginRegistrar &registrar)
    : ChannelPlugin(QString(channels::kSecureStorage), registrar)
{
}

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
        result.error(QString(channels::secure_storage::kStoreError), errorText, int(error));
        return;
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(stored);
    if (utf8.hasError())
        result.error(QString(channels::secure_storage::kUnreadableEntry), QStringLiteral("The entry is not text"), {});
    else
        result.success(text);
}

void SecureStoragePlugin::handle(const engine::MethodCall &call, const engine::MethodResult &result)
{
    const QString &method = call.method;
    if (method == QStringLiteral("read")) {
        auto *job = new QKeychain::ReadPasswordJob(kService);
        job->setKey(stringArgument(call, QStringLiteral("key")));
        finish(job, result);
    } else if (method == QStringLiteral("write")) {
        auto *job = new QKeychain::WritePasswordJob(kService);
        job->setInsecureFallback(false);
        job->setKey(stringArgument(call, QStringLiteral("key")));
        job->setTextData(stringArgument(call, QStringLiteral("value")));
        finish(job, result);
    } else if (method == QStringLiteral("delete")) {
        auto *job = new QKeychain::DeletePasswordJob(kService);
        job->setKey(stringArgument(call, QStringLiteral("key")));
        finish(job, result);
    } else {
        result.notImplemented();
    }
}
