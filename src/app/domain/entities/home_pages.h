#pragma once

#include "domain/entities/enum_text.h"

namespace tavrimo {

// The tabs of the home screen, in the order they are offered.
enum class HomePages { tests, modes, practice, tasks, profile };

inline constexpr std::array<const char *, 5> kHomePagesNames{"tests", "modes", "practice", "tasks", "profile"};

inline QString toString(HomePages value)
{
    return enumText("HomePages", kHomePagesNames, value);
}

} // namespace tavrimo
