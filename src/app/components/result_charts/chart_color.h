#pragma once

#include "components/theme/app_colors.h"

#include <QColor>
#include <utility>

namespace tavrimo {

// The colour band of a result. Each caller chooses its own thresholds.
enum class ChartColor { green, yellow, red };

// The band's colours, the same in the light and the dark palette.
std::pair<QColor, QColor> chartGradientColors(ChartColor band, const ResultsScreenColors &colors);
QColor chartBaseColor(ChartColor band, const ResultsScreenColors &colors);
// The base colour at 0.6 opacity.
QColor chartOuterColor(ChartColor band, const ResultsScreenColors &colors);

} // namespace tavrimo
