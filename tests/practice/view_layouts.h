#pragma once

#include <QSize>

namespace practice_testing {

// A window size and appearance the practice pages are looked at in.
struct ViewLayout {
    const char *name;
    QSize size;
    bool dark;
};

// The smallest window and a common large one, light and dark.
inline constexpr ViewLayout kViewLayouts[] = {
    {"small_light", {800, 600}, false},
    {"small_dark", {800, 600}, true},
    {"large_light", {1440, 900}, false},
    {"large_dark", {1440, 900}, true},
};

} // namespace practice_testing
