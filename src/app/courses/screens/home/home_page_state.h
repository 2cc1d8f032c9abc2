#pragma once

#include "domain/entities/course_id.h"
#include "domain/entities/home_pages.h"

#include <QList>
#include <variant>

namespace tavrimo {

// Nothing known yet.
struct HomePageStateIdle {
    static constexpr const char *kind = "idle";
    bool operator==(const HomePageStateIdle &) const = default;
};

// The tabs on offer in screen order and the one shown; `currentPage` is always one of `pages`.
struct HomePageStateReady {
    static constexpr const char *kind = "ready";
    HomePages currentPage = HomePages::tests;
    QList<HomePages> pages;
    bool operator==(const HomePageStateReady &) const = default;
};

using HomePageState = std::variant<HomePageStateIdle, HomePageStateReady>;

} // namespace tavrimo
