#pragma once

#include "data/kv/key_value_box.h"
#include "data/kv/key_value_store_error.h"

#include <QList>

#include <functional>
#include <optional>

namespace tavrimo {

// A view of a box that holds records of one type only. Copies share the same box; the box's
// `changed` signal carries the records as QVariant. A record kept as a plain map of its fields (how
// it was stored before its type had an adapter) reads through `fromFields` and is written back as a
// record by the next put.
template <typename T>
class TypedKeyValueBox {
public:
    using FromFields = std::function<T(const QVariantMap &fields)>;

    TypedKeyValueBox(KeyValueBox &box, FromFields fromFields) : m_box(&box), m_fromFields(std::move(fromFields)) {}

    KeyValueBox &box() const { return *m_box; }

    // Throws KeyValueStoreError when the stored value is not a record of this type.
    std::optional<T> get(const QString &key) const
    {
        const QVariant value = m_box->get(key);
        if (!m_box->containsKey(key))
            return std::nullopt;
        if (value.metaType() == QMetaType::fromType<QVariantMap>())
            return fromEarlierMap(key, value.toMap());
        if (value.metaType() != QMetaType::fromType<T>())
            throw KeyValueStoreError(QStringLiteral("value \"%1\" of box \"%2\" is not a %3 record")
                                         .arg(key, m_box->name(), QString::fromLatin1(QMetaType::fromType<T>().name()))
                                         .toStdString());
        return value.template value<T>();
    }

    bool containsKey(const QString &key) const { return m_box->containsKey(key); }
    QStringList keys() const { return m_box->keys(); }

    QList<T> values() const
    {
        QList<T> records;
        for (const QString &key : m_box->keys())
            records.append(*get(key));
        return records;
    }

    QCoro::Task<> put(QString key, T record)
    {
        return m_box->put(std::move(key), QVariant::fromValue(std::move(record)));
    }
    QCoro::Task<> remove(QString key) { return m_box->remove(std::move(key)); }
    QCoro::Task<> clear() { return m_box->clear(); }

private:
    T fromEarlierMap(const QString &key, const QVariantMap &fields) const
    {
        try {
            return m_fromFields(fields);
        } catch (const KeyValueStoreError &) {
            throw;
        } catch (const std::exception &error) {
            throw KeyValueStoreError(QStringLiteral("value \"%1\" of box \"%2\" is malformed: %3")
                                         .arg(key, m_box->name(), QString::fromUtf8(error.what()))
                                         .toStdString());
        }
    }

    KeyValueBox *m_box;
    FromFields m_fromFields;
};

} // namespace tavrimo
