#pragma once

#include <QByteArray>
#include <QVariant>
#include <stdexcept>

namespace engine {

// Thrown when bytes do not decode, or a value has a type that cannot cross a channel.
class CodecError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The one encoding of values crossing a channel. Supported: null, bool, 32- and 64-bit
// integers, double, text, bytes, lists and maps with text keys. Everything is copied.
QByteArray encodeValue(const QVariant &value);
QVariant decodeValue(const QByteArray &bytes);

} // namespace engine
