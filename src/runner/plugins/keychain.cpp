/*
 * Runs one keychain operation as a QtKeychain job and turns its outcome into a KeychainAnswer.
 * start first checks the session bus, then has jobFor build the job, and the job's finished signal
 * leads to done. Ambiguous outcomes are checked against the bus before they are passed on.
 */
#include "keychain.h"

namespace {

// Entries are stored under this name, so changing it would leave existing ones out of reach.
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
    // Makes a write fail when there is no keychain, where a fallback would store the value
    // unencrypted.
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}

} // namespace

void SystemKeychain::start(Operation operation, const QString &key, const QString &value,
                           std::function<void(const KeychainAnswer &)> done)
{
    // Here done runs before start returns, so a caller must be ready for an immediate answer.
    if (!m_bus.open()) {
        done({QKeychain::NoBackendAvailable, QStringLiteral("no session bus"), {}});
        return;
    }
    QKeychain::Job *job = jobFor(operation, key, value);
    // Connected before the job starts. The job deletes itself after finishing, and the keychain
    // must outlive it because the handler uses its bus.
    QObject::connect(job, &QKeychain::Job::finished, job,
                     [this, key, done = std::move(done)](QKeychain::Job *finished) {
                         const auto *read = qobject_cast<QKeychain::ReadPasswordJob *>(finished);
                         const bool removal = qobject_cast<QKeychain::DeletePasswordJob *>(finished) != nullptr;
                         // The keychain library tells a locked entry whose unlock was dismissed as no entry at all, and
                         // its removal as done.
                         const bool entryLeft = finished->error() == QKeychain::EntryNotFound
                             || (removal && finished->error() == QKeychain::NoError);
                         if ((read || removal) && entryLeft && m_bus.holdsOnlyLocked(kService, key)) {
                             done({QKeychain::AccessDenied, QStringLiteral("the store is locked"), {}});
                             return;
                         }
                         // The bytes are passed on raw, leaving it to the receiver to check that
                         // they are text.
                         done({finished->error(), finished->errorString(), read ? read->binaryData() : QByteArray()});
                     });
    job->start();
}
