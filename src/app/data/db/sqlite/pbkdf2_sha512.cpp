#include "data/db/sqlite/pbkdf2_sha512.h"

#include <QSysInfo>
#include <QtEndian>
#include <openssl/crypto.h>
#include <openssl/sha.h>

#include <algorithm>
#include <cstring>

namespace tavrimo {

namespace {

constexpr int kShaBlockBytes = SHA512_CBLOCK;
constexpr int kShaDigestBytes = SHA512_DIGEST_LENGTH;

// The one-block compression and the state words are the deprecated low-level interface: it is
// what makes a round two compressions.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

SHA512_CTX stateAfterPaddedKey(const unsigned char *key, unsigned char mask)
{
    unsigned char block[kShaBlockBytes];
    for (int i = 0; i < kShaBlockBytes; ++i)
        block[i] = key[i] ^ mask;
    SHA512_CTX state;
    SHA512_Init(&state);
    SHA512_Update(&state, block, kShaBlockBytes);
    OPENSSL_cleanse(block, sizeof block);
    return state;
}

// One compression of `block` from the state `from` (its hash words only: the rest of a state is not used
// by a compression), its result written big-endian over the first 64 bytes of `block`, which already hold
// that message's padding and length after them.
void compressInto(SHA512_CTX &running, const SHA512_CTX &from, unsigned char *block)
{
    std::memcpy(running.h, from.h, sizeof running.h);
    SHA512_Transform(&running, block);
    for (int i = 0; i < 8; ++i) {
        // The builtin swap: the generic one is a dozen shifts at -O1, twice a round.
        const quint64 word =
            QSysInfo::ByteOrder == QSysInfo::BigEndian ? running.h[i] : __builtin_bswap64(running.h[i]);
        std::memcpy(block + 8 * i, &word, sizeof word);
    }
}

void hashAfter(const SHA512_CTX &state, QByteArrayView first, QByteArrayView second, unsigned char *digest)
{
    SHA512_CTX running = state;
    SHA512_Update(&running, first.data(), std::size_t(first.size()));
    SHA512_Update(&running, second.data(), std::size_t(second.size()));
    SHA512_Final(digest, &running);
    OPENSSL_cleanse(&running, sizeof running);
}

} // namespace

QByteArray pbkdf2HmacSha512(QByteArrayView password, QByteArrayView salt, int rounds, int length)
{
    unsigned char key[kShaBlockBytes] = {};
    if (password.size() > kShaBlockBytes)
        SHA512(reinterpret_cast<const unsigned char *>(password.data()), std::size_t(password.size()), key);
    else if (!password.isEmpty())
        std::memcpy(key, password.data(), std::size_t(password.size()));
    SHA512_CTX inner = stateAfterPaddedKey(key, 0x36);
    SHA512_CTX outer = stateAfterPaddedKey(key, 0x5c);
    OPENSSL_cleanse(key, sizeof key);

    unsigned char block[kShaBlockBytes] = {};
    block[kShaDigestBytes] = 0x80;
    qToBigEndian<quint64>(quint64(kShaBlockBytes + kShaDigestBytes) * 8, block + kShaBlockBytes - 8);

    QByteArray derived(length, Qt::Uninitialized);
    unsigned char digest[kShaDigestBytes];
    // The rounds' digests are summed as the compression leaves them, in words, and turned to bytes once.
    quint64 sum[8];
    unsigned char sumBytes[kShaDigestBytes];
    SHA512_CTX running = inner;
    for (int offset = 0, index = 1; offset < length; offset += kShaDigestBytes, ++index) {
        unsigned char indexBytes[4];
        qToBigEndian<quint32>(quint32(index), indexBytes);
        hashAfter(inner, salt, QByteArrayView(indexBytes, 4), digest);
        hashAfter(outer, QByteArrayView(digest, kShaDigestBytes), {}, digest);
        for (int i = 0; i < 8; ++i)
            sum[i] = qFromBigEndian<quint64>(digest + 8 * i);
        // Each round's digest stays in `block`, the next round's message; one scratch state is wiped at the end.
        std::memcpy(block, digest, kShaDigestBytes);
        for (int round = 1; round < rounds; ++round) {
            compressInto(running, inner, block);
            compressInto(running, outer, block);
            for (int i = 0; i < 8; ++i)
                sum[i] ^= running.h[i];
        }
        for (int i = 0; i < 8; ++i)
            qToBigEndian<quint64>(sum[i], sumBytes + 8 * i);
        std::memcpy(derived.data() + offset, sumBytes, std::size_t(std::min(kShaDigestBytes, length - offset)));
    }
    OPENSSL_cleanse(&inner, sizeof inner);
    OPENSSL_cleanse(&outer, sizeof outer);
    OPENSSL_cleanse(&running, sizeof running);
    OPENSSL_cleanse(block, sizeof block);
    OPENSSL_cleanse(digest, sizeof digest);
    OPENSSL_cleanse(sum, sizeof sum);
    OPENSSL_cleanse(sumBytes, sizeof sumBytes);
    return derived;
}

#pragma GCC diagnostic pop

} // namespace tavrimo
