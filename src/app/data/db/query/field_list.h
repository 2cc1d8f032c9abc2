#pragma once

#include "data/db/query/course_id_converter.h"
#include "data/db/query/row_codec.h"
#include "data/db/query/table_spec.h"

#include <optional>
#include <type_traits>

// A table is described once, by a field list: a struct naming its `Row` record and `table`, whose function
// template `fields(row, visit)` calls `visit(row.field, key("sql_name"))` for each column in order. The
// same list is visited with the row record (reads, inserts, the CREATE statement) and with its partial row
// (written column by column), which has the same field names. The column's SQL type, nullability and
// converter follow from the record's field type.

namespace tavrimo {

// One column as the field list names it.
struct FieldColumn {
    const char *name;
    bool key = false;
    const char *defaultSql = nullptr;
    bool referencesCourses = false;

    constexpr FieldColumn byDefault(const char *sql) const
    {
        auto c = *this;
        c.defaultSql = sql;
        return c;
    }
    constexpr FieldColumn referencingCourses() const
    {
        auto c = *this;
        c.referencesCourses = true;
        return c;
    }
};

constexpr FieldColumn column(const char *name)
{
    return FieldColumn{name};
}
// A column of the primary key; the key lists its columns in column order.
constexpr FieldColumn key(const char *name)
{
    return FieldColumn{name, true};
}

// How a field type is stored: `Raw` is what SQLite holds (std::int64_t, QString or QByteArray).
template <typename T>
struct ColumnCodec;

template <>
struct ColumnCodec<std::int64_t> {
    using Raw = std::int64_t;
    static constexpr ColumnType type = ColumnType::integer;
    static constexpr bool converted = false;
    static std::int64_t fromSql(std::int64_t value) { return value; }
    static std::int64_t toSql(std::int64_t value) { return value; }
};

template <>
struct ColumnCodec<bool> {
    using Raw = std::int64_t;
    static constexpr ColumnType type = ColumnType::boolean;
    static constexpr bool converted = false;
    static bool fromSql(std::int64_t value) { return value != 0; }
    static std::int64_t toSql(bool value) { return value ? 1 : 0; }
};

template <>
struct ColumnCodec<QString> {
    using Raw = QString;
    static constexpr ColumnType type = ColumnType::text;
    static constexpr bool converted = false;
    static QString fromSql(const QString &value) { return value; }
    static QString toSql(const QString &value) { return value; }
};

template <>
struct ColumnCodec<CourseId> : CourseIdConverter {
    using Raw = QString;
    static constexpr ColumnType type = ColumnType::text;
    static constexpr bool converted = true;
};

// A converted value kept in a BLOB column.
template <typename Converter>
struct BlobCodec : Converter {
    using Raw = QByteArray;
    static constexpr ColumnType type = ColumnType::blob;
    static constexpr bool converted = true;
};

namespace field_list_detail {

template <typename T>
struct Optional : std::false_type {
    using Value = T;
};
template <typename T>
struct Optional<std::optional<T>> : std::true_type {
    using Value = T;
};

template <typename T>
std::optional<T> readRaw(const RowReader &reader, const char *name, bool nullable)
{
    if constexpr (std::is_same_v<T, std::int64_t>)
        return nullable ? reader.optionalInteger(name) : std::optional(reader.integer(name));
    else if constexpr (std::is_same_v<T, QString>)
        return nullable ? reader.optionalText(name) : std::optional(reader.text(name));
    else
        return nullable ? reader.optionalBlob(name) : std::optional(reader.blob(name));
}

// A value of a row record or of a partial row; a partial row may also hold an SQL expression.
template <typename T>
SqlValue sqlOf(const T &value)
{
    if constexpr (std::is_same_v<T, SqlValue>)
        return value;
    else if constexpr (Optional<T>::value)
        return value ? sqlOf(*value) : SqlValue{};
    else
        return SqlValue(ColumnCodec<T>::toSql(value));
}

QString camelCase(const char *snakeName);

template <typename Fields>
TableSpec describe()
{
    TableSpec table{QString::fromLatin1(Fields::table), {}, {}};
    const typename Fields::Row row{};
    Fields::fields(row, [&]<typename T>(const T &, const FieldColumn &c) {
        using Codec = ColumnCodec<typename Optional<T>::Value>;
        ColumnSpec spec{QString::fromLatin1(c.name), camelCase(c.name), Codec::type};
        spec.nullable = Optional<T>::value;
        if (c.defaultSql)
            spec.defaultSql = QString::fromLatin1(c.defaultSql);
        if (c.referencesCourses)
            spec = spec.referencingCourses();
        spec.converted = Codec::converted;
        table.columns.push_back(std::move(spec));
        if (c.key)
            table.primaryKey.push_back(QString::fromLatin1(c.name));
    });
    return table;
}

} // namespace field_list_detail

// The table a field list describes, read from a default row record, built on first use.
template <typename Fields>
const TableSpec &tableOf()
{
    static const TableSpec spec = field_list_detail::describe<Fields>();
    return spec;
}

// Reads a row record; a NULL in a column whose field is not optional fails the row.
template <typename Fields>
typename Fields::Row readFields(const SqliteStatement &statement, const QString &prefix)
{
    const RowReader reader(statement, prefix);
    typename Fields::Row row{};
    Fields::fields(row, [&]<typename T>(T &field, const FieldColumn &c) {
        using Optional = field_list_detail::Optional<T>;
        using Codec = ColumnCodec<typename Optional::Value>;
        const auto raw = field_list_detail::readRaw<typename Codec::Raw>(reader, c.name, Optional::value);
        if constexpr (Optional::value)
            field = raw ? std::optional(Codec::fromSql(*raw)) : std::nullopt;
        else
            field = Codec::fromSql(*raw);
    });
    return row;
}

// The columns of a row record; an empty optional field is left out, so an insert stores NULL there.
// Names are the table's own strings, shared rather than built again for every row of a bulk write.
template <typename Fields>
ColumnMap writeFields(const typename Fields::Row &row)
{
    const std::vector<ColumnSpec> &columns = tableOf<Fields>().columns;
    ColumnMap map;
    map.reserve(columns.size());
    std::size_t index = 0;
    Fields::fields(row, [&]<typename T>(const T &field, const FieldColumn &) {
        const QString &name = columns[index++].name;
        if constexpr (field_list_detail::Optional<T>::value) {
            if (!field)
                return;
        }
        map.emplace_back(name, field_list_detail::sqlOf(field));
    });
    return map;
}

// The columns of a partial row: those whose holder is present (it may hold NULL).
template <typename Fields, typename Partial>
ColumnMap writePresentFields(const Partial &row)
{
    const std::vector<ColumnSpec> &columns = tableOf<Fields>().columns;
    ColumnMap map;
    std::size_t index = 0;
    Fields::fields(row, [&]<typename T>(const std::optional<T> &holder, const FieldColumn &) {
        const QString &name = columns[index++].name;
        if (holder)
            map.emplace_back(name, field_list_detail::sqlOf(*holder));
    });
    return map;
}

} // namespace tavrimo
