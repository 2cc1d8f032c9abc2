#pragma once

#include "domain/entities/enum_text.h"

namespace tavrimo {

// The colour scheme the user chose; stored by its position, so the order is fixed.
enum class AppAppearance { dark, light, system };

inline constexpr std::array<const char *, 3> kAppAppearanceNames{"dark", "light", "system"};

inline QString toString(AppAppearance value)
{
    return enumText("AppAppearance", kAppAppearanceNames, value);
}

} // namespace tavrimo
