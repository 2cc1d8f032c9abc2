// The value encoding of the channels between the views and the native side, and the method
// calls and reply envelopes built on it.
#include "engine/method_channel.h"
#include "engine/standard_codec.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

template <typename Decode>
void expectDecodeOrError(Decode decode)
{
    try {
        decode();
    } catch (const engine::CodecError &) {
    } catch (const engine::PlatformException &) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    expectDecodeOrError([&] { engine::decodeMethodCall(input); });
    expectDecodeOrError([&] { engine::decodeEnvelope(input); });

    QVariant value;
    try {
        value = engine::decodeValue(input);
    } catch (const engine::CodecError &) {
        return 0;
    }
    // A decoded value encodes and decodes to itself.
    const QByteArray again = engine::encodeValue(value);
    if (engine::encodeValue(engine::decodeValue(again)) != again)
        std::abort();
    return 0;
}
