/*
 * Turns a QVariant tree into bytes and back: a tag byte, followed where needed by a little-endian
 * number or by a 32-bit size and its content. encodeValue fills one buffer through write, which
 * calls itself for list items and map entries; decodeValue walks the bytes with a Reader whose
 * offset only moves forward. Both fail by throwing CodecError, so a caller gets no partial result.
 */
#include "engine/standard_codec.h"

#include <QtEndian>
#include <cstring>

namespace engine {
namespace {

// The numbers are part of the encoded form, so write and readTagged must agree on them. Unused
// ones, such as 5, are refused on reading.
enum Tag : quint8 {
    Null = 0,
    True = 1,
    False = 2,
    Int32 = 3,
    Int64 = 4,
    Float64 = 6,
    String = 7,
    Bytes = 8,
    List = 12,
    Map = 13,
};

template <typename T>
void appendLittleEndian(QByteArray &out, T value)
{
    char buffer[sizeof(T)];
    qToLittleEndian(value, buffer);
    out.append(buffer, sizeof(T));
}

// Counts bytes for text and byte arrays, items for lists and entries for maps.
void appendSize(QByteArray &out, qsizetype size)
{
    appendLittleEndian<quint32>(out, static_cast<quint32>(size));
}

void write(QByteArray &out, const QVariant &value)
{
    if (!value.isValid() || value.isNull()) {
        out.append(char(Null));
        return;
    }
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        out.append(char(value.toBool() ? True : False));
        return;
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        out.append(char(Int32));
        appendLittleEndian<qint32>(out, value.toInt());
        return;
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        // The value, not its type, picks the width: a LongLong 5 becomes 03 05 00 00 00 and reads
        // back as an int, while 3000000000 exceeds 2147483647 and becomes an Int64.
        const qlonglong v = value.toLongLong();
        if (v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<qint32>::max()) {
            out.append(char(Int32));
            appendLittleEndian<qint32>(out, static_cast<qint32>(v));
        } else {
            out.append(char(Int64));
            appendLittleEndian<qint64>(out, v);
        }
        return;
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        out.append(char(Float64));
        const double d = value.toDouble();
        quint64 bits;
        // The bit pattern is written as an integer to fix its byte order; a float has been widened
        // to double by now.
        std::memcpy(&bits, &d, sizeof bits);
        appendLittleEndian<quint64>(out, bits);
        return;
    }
    case QMetaType::QString: {
        // Converted before the size is written, because the size counts UTF-8 bytes: "é" is one
        // character but has size 2.
        const QByteArray utf8 = value.toString().toUtf8();
        out.append(char(String));
        appendSize(out, utf8.size());
        out.append(utf8);
        return;
    }
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        out.append(char(Bytes));
        appendSize(out, bytes.size());
        out.append(bytes);
        return;
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        const QVariantList list = value.toList();
        out.append(char(List));
        appendSize(out, list.size());
        for (const QVariant &item : list)
            write(out, item);
        return;
    }
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap();
        out.append(char(Map));
        appendSize(out, map.size());
        // Each key goes out as a tagged String, which the reader insists on, and entries follow
        // the map's key order.
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            write(out, it.key());
            write(out, it.value());
        }
        return;
    }
    default:
        throw CodecError(std::string("Unsupported value type: ") + value.metaType().name());
    }
}

// Lists and maps deeper than this are refused: hostile bytes must not exhaust the stack.
constexpr int kMaxDepth = 64;

class Reader {
public:
    explicit Reader(const QByteArray &bytes) : m_bytes(bytes) {}

    QVariant read()
    {
        // The outermost value is read at depth 0, so a value inside 64 lists passes and one inside
        // 65 is refused. A throw skips the decrement below, so a Reader cannot be reused after an
        // error.
        if (m_depth > kMaxDepth)
            throw CodecError("Value is nested too deeply");
        ++m_depth;
        QVariant value = readTagged();
        --m_depth;
        return value;
    }

    bool atEnd() const { return m_offset == m_bytes.size(); }

private:
    QVariant readTagged()
    {
        const auto tag = static_cast<quint8>(take(1)[0]);
        switch (tag) {
        case Null:
            return {};
        case True:
            return true;
        case False:
            return false;
        case Int32:
            return qFromLittleEndian<qint32>(take(4));
        case Int64:
            return qFromLittleEndian<qint64>(take(8));
        case Float64: {
            const quint64 bits = qFromLittleEndian<quint64>(take(8));
            double d;
            std::memcpy(&d, &bits, sizeof d);
            return d;
        }
        case String: {
            const quint32 size = readSize();
            return QString::fromUtf8(take(size), size);
        }
        case Bytes: {
            const quint32 size = readSize();
            return QByteArray(take(size), size);
        }
        case List: {
            const quint32 size = readSize();
            QVariantList list;
            // No memory is reserved from the count: every item uses up at least its tag byte, so a
            // count larger than the data ends in the truncation error.
            for (quint32 i = 0; i < size; ++i)
                list.append(read());
            return list;
        }
        case Map: {
            const quint32 size = readSize();
            QVariantMap map;
            for (quint32 i = 0; i < size; ++i) {
                // The key has to be consumed before its value. If a key repeats, the later value
                // replaces the earlier one.
                const QVariant key = read();
                if (key.metaType().id() != QMetaType::QString)
                    throw CodecError("Map key is not text");
                map.insert(key.toString(), read());
            }
            return map;
        }
        default:
            throw CodecError("Unknown value tag " + std::to_string(tag));
        }
    }

    quint32 readSize() { return qFromLittleEndian<quint32>(take(4)); }

    const char *take(qsizetype count)
    {
        // Comparing with the bytes left avoids an overflowing sum: with 10 bytes and offset 8,
        // take(4) finds 2 left and throws.
        if (count < 0 || m_bytes.size() - m_offset < count)
            throw CodecError("Message is truncated");
        const char *at = m_bytes.constData() + m_offset;
        m_offset += count;
        return at;
    }

    // Only a reference, so the bytes must outlive the Reader.
    const QByteArray &m_bytes;
    qsizetype m_offset = 0;
    int m_depth = 0;
};

} // namespace

QByteArray encodeValue(const QVariant &value)
{
    QByteArray out;
    write(out, value);
    return out;
}

QVariant decodeValue(const QByteArray &bytes)
{
    Reader reader(bytes);
    QVariant value = reader.read();
    if (!reader.atEnd())
        throw CodecError("Trailing bytes after value");
    return value;
}

} // namespace engine
