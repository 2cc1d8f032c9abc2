#pragma once

#include <QByteArray>

namespace tavrimo {

// Obscures (and, applied again, restores) a local file: byte i of the data exclusive-or key byte
// i mod 64. Throws ArgumentError ("key.length", "Expected 64 bytes") for a key of another length.
QByteArray xorCrypto(const QByteArray &data, const QByteArray &key);

} // namespace tavrimo
