#pragma once

#include "domain/entities/home_pages.h"

#include <QObject>
#include <QUrl>
#include <QVariantMap>
#include <functional>

namespace tavrimo {

// What the home page shows as one tab: a view and its initial properties (its state holders).
// The composition root describes each tab, so the shell never names another feature's types.
struct HomeTab {
    QUrl view;
    QVariantMap properties;
};

// Builds a tab the first time it is shown. State holders it makes are children of `owner`, which
// lives as long as the home page.
using HomeTabBuilder = std::function<HomeTab(QObject *owner)>;

// One builder per tab, in the order of HomePages.
struct HomeTabBuilders {
    HomeTabBuilder tests;
    HomeTabBuilder modes;
    HomeTabBuilder practice;
    HomeTabBuilder tasks;
    HomeTabBuilder profile;

    const HomeTabBuilder &of(HomePages page) const;
};

} // namespace tavrimo
