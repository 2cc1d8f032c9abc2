#include "components/theme/custom_theme_data.h"

namespace tavrimo {

const CustomThemeData &CustomThemeData::instance()
{
    // The medium body text keeps its 0.25-px spacing and its 20/14 line height when enlarged.
    static const CustomThemeData data{
        .bodyStyle =
            TextStyle{.inherit = true, .size = 18, .weight = 400, .letterSpacing = 0.25, .heightFactor = 20.0 / 14.0},
        .bodyColor = QColor(Qt::black),
    };
    return data;
}

} // namespace tavrimo

#include "moc_custom_theme_data.cpp"
