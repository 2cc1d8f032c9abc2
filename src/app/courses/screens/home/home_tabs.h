#pragma once

#include "domain/entities/home_pages.h"

#include <QString>
#include <QUrl>

namespace tavrimo {

// How a tab looks in the bottom bar and the sidebar.
struct HomeTabAppearance {
    QUrl icon;
    QString label;
};

HomeTabAppearance homeTabAppearance(HomePages page);

} // namespace tavrimo
