#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <optional>

namespace tavrimo {

// The text form of an enumeration value: the enumeration's name, a full stop and the value's name.
// The names are listed in the enumeration's order.
template <typename E, std::size_t N>
QString enumText(const char *typeName, const std::array<const char *, N> &names, E value)
{
    return QString::fromLatin1(typeName) + u'.' + QString::fromLatin1(names.at(static_cast<std::size_t>(value)));
}

// The value at a stored position, or none when the position is outside the enumeration.
template <typename E, std::size_t N>
std::optional<E> enumAt(const std::array<const char *, N> &, qint64 position)
{
    if (position < 0 || position >= static_cast<qint64>(N))
        return std::nullopt;
    return static_cast<E>(position);
}

} // namespace tavrimo
