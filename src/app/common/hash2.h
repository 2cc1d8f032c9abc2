#pragma once

#include <QHashFunctions>

namespace tavrimo {

// Combines the hash codes of two objects with the one-at-a-time scheme on 29-bit values.
inline quint32 hash2Codes(quint64 first, quint64 second)
{
    constexpr quint64 kMask = 0x1fffffff;
    quint64 hash = 0;
    for (const quint64 code : {first, second}) {
        hash = kMask & (hash + code);
        hash = kMask & (hash + ((0x0007ffff & hash) << 10));
        hash ^= hash >> 6;
    }
    hash = kMask & (hash + ((0x03ffffff & hash) << 3));
    hash ^= hash >> 11;
    return static_cast<quint32>(kMask & (hash + ((0x00003fff & hash) << 15)));
}

template <typename A, typename B>
quint32 hash2(const A &first, const B &second)
{
    return hash2Codes(qHash(first, 0), qHash(second, 0));
}

} // namespace tavrimo
