#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace tavrimo {

// PBKDF2 with HMAC-SHA512. Each round is two compressions of blocks prepared once (the HMAC key's
// inner and outer states are kept), instead of the generic derivation's full HMAC set-up per round,
// which took about 60 % longer.
QByteArray pbkdf2HmacSha512(QByteArrayView password, QByteArrayView salt, int rounds, int length);

} // namespace tavrimo
