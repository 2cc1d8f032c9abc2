#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace tavrimo {

// What the cipher would derive from `passphrase` for the file at `path`, as the raw key-and-salt
// literal it takes instead ("x'<key><salt>'"): PBKDF2-HMAC-SHA512, 256,000 rounds, a 32-byte key over
// the 16-byte salt that starts the file (a file without one gets a new random salt, as the cipher
// would give it). The file format is the same; only the derivation, the longest step of opening the
// database, is quicker. The caller wipes the result after use.
QByteArray sqlcipherRawKey(const QString &path, QByteArrayView passphrase);

} // namespace tavrimo
