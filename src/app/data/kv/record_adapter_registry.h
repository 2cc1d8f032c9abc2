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
    void registerAdapter(AnyRecordAdapter adapter);
    template <typename T>
    void registerAdapter(RecordAdapter<T> adapter)
    {
        registerAdapter(AnyRecordAdapter::of(std::move(adapter)));
    }

    template <typename T>
    bool isRegistered() const
    {
        return m_typeIdByMetaType.contains(QMetaType::fromType<T>().id());
    }

    // Throws KeyValueStoreError when T has no adapter or the fields are rejected.
    template <typename T>
    T recordFromFields(const QVariantMap &fields) const
    {
        return fromFields(typeIdOf(QMetaType::fromType<T>()), fields).template value<T>();
    }

    // Throws KeyValueStoreError when no adapter handles the value's type.
    int typeIdOf(const QVariant &record) const;
    int typeIdOf(QMetaType recordType) const;
    QVariantMap toFields(int typeId, const QVariant &record) const;
    // Throws KeyValueStoreError for an unknown type id or fields the adapter rejects.
    QVariant fromFields(int typeId, const QVariantMap &fields) const;

private:
    const AnyRecordAdapter &adapterFor(int typeId) const;

    QHash<int, AnyRecordAdapter> m_adapters;
    QHash<int, int> m_typeIdByMetaType;
};

} // namespace tavrimo
