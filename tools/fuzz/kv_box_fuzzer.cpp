// The key-value box file and the values stored in it, as read back from disk.
#include "data/kv/box_file.h"
#include "data/kv/key_value_store_error.h"
#include "data/kv/record_adapter_registry.h"
#include "data/kv/value_codec.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>

#include <cstddef>
#include <cstdint>

namespace {

constexpr qsizetype kHeaderSize = 10;
constexpr qsizetype kChecksumSize = 32;

// The payload of the input behind a sound header and checksum, so mutations reach the entries
// instead of stopping at the checksum.
QByteArray sealed(const QByteArray &input)
{
    const QByteArray payload = input.size() >= kHeaderSize + kChecksumSize
        ? input.mid(kHeaderSize, input.size() - kHeaderSize - kChecksumSize)
        : input;
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    out.writeRawData("TVKV", 4);
    out << quint16(1) << quint32(payload.size());
    file.append(payload);
    file.append(QCryptographicHash::hash(payload, QCryptographicHash::Sha256));
    return file;
}

void decodeBox(const QByteArray &file, const tavrimo::ValueCodec &codec)
{
    tavrimo::BoxFile::Entries entries;
    if (!tavrimo::BoxFile::decode(file, entries).isEmpty())
        return;
    for (const QByteArray &value : std::as_const(entries)) {
        try {
            const QVariant decoded = codec.decode(value);
            // What was read must write back: the store rewrites every box whole.
            codec.encode(decoded);
        } catch (const tavrimo::KeyValueStoreError &) {
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const tavrimo::RecordAdapterRegistry records;
    static const tavrimo::ValueCodec codec(records);
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    decodeBox(input, codec);
    decodeBox(sealed(input), codec);
    return 0;
}
