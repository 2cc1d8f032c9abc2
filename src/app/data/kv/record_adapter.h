#pragma once

#include <QMetaType>
#include <QVariantMap>

#include <functional>

namespace tavrimo {

// Turns one record type into a map of storable fields and back. The type id is written into the box
// file next to the fields, so it must never change once records of that type have been stored.
// `fromFields` may throw when a field is missing or malformed; that value is then unreadable.
template <typename T>
struct RecordAdapter {
    int typeId = 0;
    std::function<QVariantMap(const T &record)> toFields;
    std::function<T(const QVariantMap &fields)> fromFields;
};

// A record adapter as the store keeps it: the record travels as a QVariant holding it.
struct AnyRecordAdapter {
    int typeId = 0;
    QMetaType metaType;
    std::function<QVariantMap(const QVariant &record)> toFields;
    std::function<QVariant(const QVariantMap &fields)> fromFields;

    template <typename T>
    static AnyRecordAdapter of(RecordAdapter<T> adapter)
    {
        return {adapter.typeId, QMetaType::fromType<T>(),
                adapter.toFields ? std::function(
                    [toFields = adapter.toFields](const QVariant &record) { return toFields(record.value<T>()); })
                                 : nullptr,
                adapter.fromFields ? std::function([fromFields = adapter.fromFields](const QVariantMap &fields) {
                    return QVariant::fromValue(fromFields(fields));
                })
                                   : nullptr};
    }
};

} // namespace tavrimo
