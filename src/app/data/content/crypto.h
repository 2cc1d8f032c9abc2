#pragma once

#include <QByteArray>

namespace tavrimo {

// The cipher of every downloaded content file: AES-128-CBC with PKCS#7 padding. Stateless, so it
// may run on any worker.
class Crypto {
public:
    // With the content key and vector of the build settings.
    static QByteArray decrypt(const QByteArray &encrypted);

    // With a given 16-byte key and vector. Throws ContentDecryptionException for a length that is
    // not a whole number of blocks or a bad padding.
    static QByteArray decrypt(const QByteArray &encrypted, const QByteArray &key, const QByteArray &iv);
};

} // namespace tavrimo
