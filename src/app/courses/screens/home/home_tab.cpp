/*
 * Maps a home tab to its builder; profile leaves the switch and shares the final return with
 * values outside the enum.
 */
#include "courses/screens/home/home_tab.h"

namespace tavrimo {

const HomeTabBuilder &HomeTabBuilders::of(HomePages page) const
{
    switch (page) {
    case HomePages::tests:
        return tests;
    case HomePages::modes:
        return modes;
    case HomePages::practice:
        return practice;
    case HomePages::tasks:
        return tasks;
    case HomePages::profile:
        break;
    }
    return profile;
}

} // namespace tavrimo
