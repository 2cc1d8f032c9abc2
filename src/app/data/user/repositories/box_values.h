#pragma once

#include <QVariant>
#include <optional>

namespace tavrimo::box_values {

// Reads of stored values that only accept the kind the key is written with; a value of another
// kind reads as nothing, so a damaged entry falls back to the key's default instead of failing.
std::optional<bool> readBool(const QVariant &value);
std::optional<qint64> readInteger(const QVariant &value);

} // namespace tavrimo::box_values
