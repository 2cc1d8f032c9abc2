#pragma once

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

} // namespace tavrimo
