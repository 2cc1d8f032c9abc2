/*
 * Appends fields to one byte buffer in the order of the calls. Text, nested messages and packed
 * lists all end in bytes(), which needs the length first, so a nested writer must be complete when
 * it is passed in.
 */
#pragma once

#include <QByteArray>
#include <QString>
#include <initializer_list>

namespace testing_support {

// Writes Protocol Buffers wire bytes by field number, for content whose message definitions
// are not in this build yet.
class WireWriter {
public:
    WireWriter &varint(int field, quint64 value)
    {
        key(field, 0);
        raw(value);
        return *this;
    }
    WireWriter &bytes(int field, const QByteArray &value)
    {
        key(field, 2);
        raw(quint64(value.size()));
        bytes_ += value;
        return *this;
    }
    WireWriter &text(int field, const QString &value) { return bytes(field, value.toUtf8()); }
    WireWriter &message(int field, const WireWriter &value) { return bytes(field, value.bytes_); }
    WireWriter &packed(int field, std::initializer_list<quint64> values)
    {
        WireWriter list;
        for (quint64 value : values)
            list.raw(value);
        return bytes(field, list.bytes_);
    }

    const QByteArray &encoded() const { return bytes_; }

private:
    // The wire type takes the low three bits: field 1 with type 2 gives 0x0A.
    void key(int field, int wireType) { raw(quint64(field) << 3 | quint64(wireType)); }
    void raw(quint64 value)
    {
        // Seven bits go out at a time, lowest first, with the top bit meaning more follow: 300
        // becomes 0xAC 0x02.
        while (value >= 0x80) {
            bytes_ += char(value & 0x7f | 0x80);
            value >>= 7;
        }
        bytes_ += char(value);
    }

    QByteArray bytes_;
};

} // namespace testing_support
