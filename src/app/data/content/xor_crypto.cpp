#include "data/content/xor_crypto.h"

#include "data/content/argument_error.h"

namespace tavrimo {

namespace {
constexpr qsizetype kKeyLength = 64;
}

QByteArray xorCrypto(const QByteArray &data, const QByteArray &key)
{
    if (key.size() != kKeyLength)
        throw ArgumentError(QStringLiteral("key.length"), QStringLiteral("Expected 64 bytes"), key.size());
    QByteArray out(data.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < data.size(); ++i)
        out[i] = char(data[i] ^ key[i % kKeyLength]);
    return out;
}

} // namespace tavrimo
