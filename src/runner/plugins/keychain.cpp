#include "keychain.h"

#include <QFileInfo>

namespace {

const QString kService = QStringLiteral("ru.tavrimo.secure_storage");

QKeychain::Job *jobFor(Keychain::Operation operation, const QString &key, const QString &value)
{
    QKeychain::Job *job = nullptr;
    switch (operation) {
    case Keychain::Operation::read:
        job = new QKeychain::ReadPasswordJob(kService);
        break;
    case Keychain::Operation::write: {
        auto *write = new QKeychain::WritePasswordJob(kService);
        write->setTextData(value);
        job = write;
        break;
    }
    case Keychain::Operation::remove:
        job = new QKeychain::DeletePasswordJob(kService);
        break;
    }
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}

// Whether the session bus can be found where GLib looks for it. Without one every operation would start a bus
// helper, a fork of the whole process that stalls every thread of it, only to fail.
bool sessionBusReachable()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

} // namespace

void SystemKeychain::start(Operation operation, const QString &key, const QString &value,
                           std::function<void(const KeychainAnswer &)> done)
{
    if (!sessionBusReachable()) {
        done({QKeychain::NoBackendAvailable, QStringLiteral("no session bus"), {}});
        return;
    }
    QKeychain::Job *job = jobFor(operation, key, value);
    QObject::connect(job, &QKeychain::Job::finished, job, [done = std::move(done)](QKeychain::Job *finished) {
        const auto *read = qobject_cast<QKeychain::ReadPasswordJob *>(finished);
        done({finished->error(), finished->errorString(), read ? read->binaryData() : QByteArray()});
    });
    job->start();
}
