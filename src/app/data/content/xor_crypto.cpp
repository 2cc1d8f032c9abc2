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
    // Raw pointers: the indexing operators check and detach on every byte, which made the start-up's read
    // of a 10 MB practice file take longer than the whole question cache.
    const char *in = data.constData();
    const char *pad = key.constData();
    char *to = out.data();
    for (qsizetype i = 0; i < data.size(); ++i)
        to[i] = char(in[i] ^ pad[i % kKeyLength]);
    return out;
}

} // namespace tavrimo
