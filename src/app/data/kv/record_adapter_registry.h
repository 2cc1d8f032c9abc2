#pragma once

#include "data/kv/record_adapter.h"

#include <QHash>
#include <QMetaType>
#include <QVariant>

#include <functional>

namespace tavrimo {

// The record adapters of one store, found by type id (reading) or by the value's C++ type (writing).
class RecordAdapterRegistry {
public:
    // Registering the same pair again replaces it; a type id or C++ type already bound to another
    // partner is a programming error.
    template <typename T>
    void registerAdapter(RecordAdapter<T> adapter)
    {
        add({adapter.typeId, QMetaType::fromType<T>(),
             [toFields = adapter.toFields](const QVariant &record) { return toFields(record.value<T>()); },
             [fromFields = adapter.fromFields](const QVariantMap &fields) {
                 return QVariant::fromValue(fromFields(fields));
             }});
    }

    template <typename T>
    bool isRegistered() const
    {
        return m_typeIdByMetaType.contains(QMetaType::fromType<T>().id());
    }

    // Throws KeyValueStoreError when no adapter handles the value's type.
    int typeIdOf(const QVariant &record) const;
    QVariantMap toFields(int typeId, const QVariant &record) const;
    // Throws KeyValueStoreError for an unknown type id or fields the adapter rejects.
    QVariant fromFields(int typeId, const QVariantMap &fields) const;

private:
    struct ErasedAdapter {
        int typeId;
        QMetaType metaType;
        std::function<QVariantMap(const QVariant &)> toFields;
        std::function<QVariant(const QVariantMap &)> fromFields;
    };

    void add(ErasedAdapter adapter);
    const ErasedAdapter &adapterFor(int typeId) const;

    QHash<int, ErasedAdapter> m_adapters;
    QHash<int, int> m_typeIdByMetaType;
};

} // namespace tavrimo
