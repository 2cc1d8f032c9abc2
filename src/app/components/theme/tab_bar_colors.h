#pragma once

#include "components/theme/app_colors.h"

#include <QColor>
#include <QObject>
#include <QtQmlIntegration>

namespace tavrimo {

// The colours of a tab bar: on large layouts it sits on the page, on small ones on the app-bar colour.
struct TabBarColors {
    Q_GADGET
    QML_VALUE_TYPE(tabBarColors)
    Q_PROPERTY(QColor background MEMBER background CONSTANT)
    Q_PROPERTY(QColor divider MEMBER divider CONSTANT)
    Q_PROPERTY(QColor indicator MEMBER indicator CONSTANT)
    Q_PROPERTY(QColor label MEMBER label CONSTANT)
    Q_PROPERTY(QColor unselectedLabel MEMBER unselectedLabel CONSTANT)
public:
    QColor background;
    QColor divider;
    QColor indicator;
    QColor label;
    QColor unselectedLabel;

    static TabBarColors of(const AppColors &colors, bool isLarge);

    bool operator==(const TabBarColors &) const = default;
};

} // namespace tavrimo
