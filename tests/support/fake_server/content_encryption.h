#pragma once

#include <QByteArray>

namespace testing_support {

// Encrypts like the content storage: AES-128-CBC with PKCS#7 padding and the content key and
// vector of the build settings (or the given ones).
QByteArray encryptContent(const QByteArray &plain);
QByteArray encryptContent(const QByteArray &plain, const QByteArray &key, const QByteArray &iv);

} // namespace testing_support
