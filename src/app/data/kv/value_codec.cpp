/*
 * Turns one QVariant into bytes that describe their own type, and back. encode and decode set up a
 * QDataStream of the same version and pass it to a short-lived Writer or Reader, which recurses
 * through lists, maps and records. A tag byte precedes a value and selects how its payload is
 * read; records pass through the registry as field maps. Writer and Reader mirror each other, so a
 * layout change in one needs its match in the other, and existing files still hold the old layout.
 */
#include "data/kv/value_codec.h"

#include "data/kv/key_value_store_error.h"
#include "data/kv/record_adapter_registry.h"

#include <QDataStream>
#include <QDateTime>
#include <QIODevice>

namespace tavrimo {

namespace {

// Stored in files: never renumber.
enum class Tag : quint8 {
    Null = 0,
    Bool = 1,
    Int32 = 2,
    Int64 = 3,
    Double = 4,
    Text = 5,
    Bytes = 6,
    List = 7,
    TextList = 8,
    Map = 9,
    DateTime = 10,
    Record = 11,
};

// Pinned so that the layout of strings and date-times does not follow the default of the Qt
// library in use. Changing it can make stored values unreadable.
constexpr QDataStream::Version kValueStreamVersion = QDataStream::Qt_6_4;
// Lists, maps and records deeper than this are refused: a damaged file must not exhaust the stack.
constexpr int kMaxDepth = 64;

class Writer {
public:
    Writer(QDataStream &out, const RecordAdapterRegistry &records) : m_out(out), m_records(records) {}

    void write(const QVariant &value)
    {
        switch (value.metaType().id()) {
        case QMetaType::UnknownType:
        // An invalid QVariant and a null pointer share this tag, and both come back as an invalid
        // QVariant.
        case QMetaType::Nullptr:
            tag(Tag::Null);
            break;
        case QMetaType::Bool:
            tag(Tag::Bool);
            m_out << value.toBool();
            break;
        case QMetaType::Int:
            tag(Tag::Int32);
            // The integer 7 takes five bytes, 02 00 00 00 07: the tag, then the number in
            // QDataStream's default big-endian order.
            m_out << qint32(value.toInt());
            break;
        case QMetaType::LongLong:
            tag(Tag::Int64);
            m_out << qint64(value.toLongLong());
            break;
        case QMetaType::Double:
            tag(Tag::Double);
            m_out << value.toDouble();
            break;
        case QMetaType::QString:
            tag(Tag::Text);
            m_out << value.toString();
            break;
        case QMetaType::QByteArray:
            tag(Tag::Bytes);
            m_out << value.toByteArray();
            break;
        case QMetaType::QStringList:
            tag(Tag::TextList);
            m_out << value.toStringList();
            break;
        case QMetaType::QVariantList:
            tag(Tag::List);
            writeList(value.toList());
            break;
        case QMetaType::QVariantMap:
            tag(Tag::Map);
            writeMap(value.toMap());
            break;
        case QMetaType::QDateTime:
            tag(Tag::DateTime);
            m_out << value.toDateTime();
            break;
        default:
            // A type without a case above, such as uint, can be stored only through a registered
            // adapter; otherwise typeIdOf throws.
            writeRecord(value);
        }
    }

private:
    void tag(Tag t) { m_out << quint8(t); }

    void writeList(const QVariantList &list)
    {
        m_out << quint32(list.size());
        for (const QVariant &item : list)
            write(item);
    }

    void writeMap(const QVariantMap &map)
    {
        m_out << quint32(map.size());
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            // Keys are written without a tag, as they can only be text; the values carry theirs.
            m_out << it.key();
            write(it.value());
        }
    }

    void writeRecord(const QVariant &record)
    {
        const int typeId = m_records.typeIdOf(record);
        tag(Tag::Record);
        m_out << qint32(typeId);
        // The fields follow the type id without a Map tag, which is why readRecord calls readMap
        // and not read.
        writeMap(m_records.toFields(typeId, record));
    }

    QDataStream &m_out;
    const RecordAdapterRegistry &m_records;
};

class Reader {
public:
    Reader(QDataStream &in, const RecordAdapterRegistry &records) : m_in(in), m_records(records) {}

    QVariant read()
    {
        // The outermost value is read at depth 0 and depth 64 still passes. A number inside 64
        // nested lists is accepted; inside 65 it is refused.
        if (m_depth > kMaxDepth)
            throw KeyValueStoreError("stored value is nested too deeply");
        ++m_depth;
        QVariant value = readTagged();
        --m_depth;
        return value;
    }

private:
    QVariant readTagged()
    {
        quint8 t = 0;
        m_in >> t;
        // A failed read leaves t at 0, which is the Null tag, so without this check empty input
        // would decode as a null value.
        checkStream();
        switch (Tag(t)) {
        case Tag::Null:
            return {};
        case Tag::Bool:
            return readPlain<bool>();
        case Tag::Int32:
            return QVariant(int(readPlain<qint32>()));
        case Tag::Int64:
            return QVariant(qlonglong(readPlain<qint64>()));
        case Tag::Double:
            return readPlain<double>();
        case Tag::Text:
            return readPlain<QString>();
        case Tag::Bytes:
            return readPlain<QByteArray>();
        case Tag::TextList:
            return readTextList();
        case Tag::List:
            return readList();
        case Tag::Map:
            return readMap();
        case Tag::DateTime:
            return readPlain<QDateTime>();
        case Tag::Record:
            return readRecord();
        }
        // Reached by a byte that matches no case, such as 12.
        throw KeyValueStoreError("unknown value tag " + std::to_string(t));
    }

    void checkStream() const
    {
        if (m_in.status() != QDataStream::Ok)
            throw KeyValueStoreError("stored value is truncated or malformed");
    }

    template <typename T>
    T readPlain()
    {
        T value{};
        m_in >> value;
        // QDataStream signals failure through its status and does not throw. Unchecked, a
        // truncated count would read as 0 and pass for an empty list.
        checkStream();
        return value;
    }

    QVariantList readList()
    {
        const quint32 count = readPlain<quint32>();
        QVariantList list;
        // No reserve: a damaged count must not allocate before the stream runs out.
        for (quint32 i = 0; i < count; ++i)
            list.append(read());
        return list;
    }

    // Same bytes as QDataStream's own QStringList, whose reading reserves the stored count up front.
    QStringList readTextList()
    {
        const quint32 count = readPlain<quint32>();
        QStringList list;
        for (quint32 i = 0; i < count; ++i)
            list.append(readPlain<QString>());
        return list;
    }

    QVariantMap readMap()
    {
        const quint32 count = readPlain<quint32>();
        QVariantMap map;
        for (quint32 i = 0; i < count; ++i) {
            // Read in its own statement because C++ does not fix the order in which the arguments
            // of insert are evaluated. If a key occurs twice, the later value wins.
            const QString key = readPlain<QString>();
            map.insert(key, read());
        }
        return map;
    }

    QVariant readRecord()
    {
        const qint32 typeId = readPlain<qint32>();
        const QVariantMap fields = readMap();
        return m_records.fromFields(typeId, fields);
    }

    QDataStream &m_in;
    const RecordAdapterRegistry &m_records;
    int m_depth = 0;
};

} // namespace

ValueCodec::ValueCodec(const RecordAdapterRegistry &records) : m_records(records) {}

QByteArray ValueCodec::encode(const QVariant &value) const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(kValueStreamVersion);
    // A value refused halfway throws and the partial bytes are dropped. FileKeyValueBox::put
    // encodes before it touches its entries, so the box stays as it was.
    Writer(out, m_records).write(value);
    return bytes;
}

QVariant ValueCodec::decode(const QByteArray &bytes) const
{
    QDataStream in(bytes);
    in.setVersion(kValueStreamVersion);
    QVariant value = Reader(in, m_records).read();
    // In the bytes 00 00 the first is a complete null value and the second is left over, so the
    // input is rejected.
    if (!in.atEnd())
        throw KeyValueStoreError("stored value has trailing bytes");
    return value;
}

} // namespace tavrimo
