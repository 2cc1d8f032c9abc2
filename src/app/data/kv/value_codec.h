#pragma once

#include <QByteArray>
#include <QVariant>

namespace tavrimo {

class RecordAdapterRegistry;

// Encodes one stored value with its type: null, bool, 32- and 64-bit integers, double, text, bytes,
// lists, text lists, maps with text keys, date-times and registered records (fields and type id).
class ValueCodec {
public:
    explicit ValueCodec(const RecordAdapterRegistry &records);

    // Throws KeyValueStoreError for a value of a type the store cannot hold.
    QByteArray encode(const QVariant &value) const;
    // Throws KeyValueStoreError for malformed bytes or a record nobody can read.
    QVariant decode(const QByteArray &bytes) const;

private:
    const RecordAdapterRegistry &m_records;
};

} // namespace tavrimo
