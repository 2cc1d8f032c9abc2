/*
 * Checks the stored type before reading, instead of relying on QVariant's own conversions: the
 * text "true" is not taken as a bool, nor the text "5" as an integer.
 */
#include "data/user/repositories/box_values.h"

namespace tavrimo::box_values {

std::optional<bool> readBool(const QVariant &value)
{
    if (value.typeId() != QMetaType::Bool)
        return std::nullopt;
    return value.toBool();
}

std::optional<qint64> readInteger(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Long:
        return value.toLongLong();
    case QMetaType::ULongLong:
    case QMetaType::ULong: {
        bool fits = false;
        const qint64 number = value.toLongLong(&fits);
        return fits ? std::optional<qint64>(number) : std::nullopt;
    }
    // Doubles end here too, even whole ones such as 5.0.
    default:
        return std::nullopt;
    }
}

} // namespace tavrimo::box_values
