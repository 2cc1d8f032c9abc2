/*
 * Keeps two maps in step: type id to adapter, and C++ type to type id. Writing goes from the
 * value's type to an id and then to the adapter's toFields; reading starts from the stored id and
 * ends in fromFields.
 */
#include "data/kv/record_adapter_registry.h"

#include "data/kv/key_value_store_error.h"

namespace tavrimo {

void RecordAdapterRegistry::registerAdapter(AnyRecordAdapter adapter)
{
    if (!adapter.toFields || !adapter.fromFields)
        throw std::logic_error("record adapter " + std::to_string(adapter.typeId) + " lacks a conversion");
    const auto existing = m_adapters.constFind(adapter.typeId);
    // Both conflict checks come before the inserts, so a refused registration changes neither map.
    if (existing != m_adapters.cend() && existing->metaType != adapter.metaType)
        throw std::logic_error("record type id " + std::to_string(adapter.typeId) + " is already registered");
    const int metaTypeId = adapter.metaType.id();
    // The fallback is the adapter's own id, so a new type passes. A type already bound to 3 and
    // now offered with 5 yields 3 and throws.
    if (m_typeIdByMetaType.value(metaTypeId, adapter.typeId) != adapter.typeId)
        throw std::logic_error(std::string("record type ") + adapter.metaType.name()
                               + " is already registered under another type id");
    m_typeIdByMetaType.insert(metaTypeId, adapter.typeId);
    m_adapters.insert(adapter.typeId, std::move(adapter));
}

int RecordAdapterRegistry::typeIdOf(const QVariant &record) const
{
    return typeIdOf(record.metaType());
}

int RecordAdapterRegistry::typeIdOf(QMetaType recordType) const
{
    const auto it = m_typeIdByMetaType.constFind(recordType.id());
    if (it == m_typeIdByMetaType.cend())
        throw KeyValueStoreError(std::string("no record adapter is registered for values of type ")
                                 + (recordType.name() ? recordType.name() : "unknown"));
    return *it;
}

// The reference points into m_adapters and may dangle after a later registration, so it is used at
// once.
const AnyRecordAdapter &RecordAdapterRegistry::adapterFor(int typeId) const
{
    const auto it = m_adapters.constFind(typeId);
    if (it == m_adapters.cend())
        throw KeyValueStoreError("no record adapter is registered for type id " + std::to_string(typeId));
    return *it;
}

QVariantMap RecordAdapterRegistry::toFields(int typeId, const QVariant &record) const
{
    return adapterFor(typeId).toFields(record);
}

QVariant RecordAdapterRegistry::fromFields(int typeId, const QVariantMap &fields) const
{
    const AnyRecordAdapter &adapter = adapterFor(typeId);
    // KeyValueStore::createBox catches KeyValueStoreError only; without this translation one
    // malformed record would stop the whole box from opening.
    try {
        return adapter.fromFields(fields);
    } catch (const std::exception &error) {
        throw KeyValueStoreError("record of type id " + std::to_string(typeId) + " is malformed: " + error.what());
    }
}

} // namespace tavrimo
