#include "data/db/sqlite/sqlcipher_raw_key.h"

#include "data/db/sqlite/pbkdf2_sha512.h"

#include <QFile>
#include <QRandomGenerator>
#include <openssl/crypto.h>

namespace tavrimo {

namespace {

// The cipher's defaults for the files it writes (its fourth format).
constexpr int kCipherKdfRounds = 256000;
constexpr int kCipherKeyBytes = 32;
constexpr int kCipherSaltBytes = 16;

QByteArray saltOf(const QString &path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray stored = file.read(kCipherSaltBytes);
        if (stored.size() == kCipherSaltBytes)
            return stored;
    }
    quint32 fresh[kCipherSaltBytes / sizeof(quint32)];
    QRandomGenerator::system()->fillRange(fresh);
    return QByteArray(reinterpret_cast<const char *>(fresh), kCipherSaltBytes);
}

} // namespace

QByteArray sqlcipherRawKey(const QString &path, QByteArrayView passphrase)
{
    const QByteArray salt = saltOf(path);
    QByteArray key = pbkdf2HmacSha512(passphrase, salt, kCipherKdfRounds, kCipherKeyBytes);
    QByteArray keyHex = key.toHex();
    // Built in place: a concatenation's temporaries would leave copies of the key behind unwiped.
    QByteArray literal;
    literal.reserve(2 + keyHex.size() + 2 * salt.size() + 1);
    literal.append("x'").append(keyHex).append(salt.toHex()).append('\'');
    for (QByteArray *secret : {&key, &keyHex})
        OPENSSL_cleanse(secret->data(), std::size_t(secret->size()));
    return literal;
}

} // namespace tavrimo
