/*
 * Maps a result band to its gradient, base and outer colours, taken from the palette passed in;
 * red is also the fallback for a value outside the enum.
 */
#include "components/result_charts/chart_color.h"

namespace tavrimo {

std::pair<QColor, QColor> chartGradientColors(ChartColor band, const ResultsScreenColors &colors)
{
    switch (band) {
    case ChartColor::green:
        return {colors.chartTeal, colors.chartGreen};
    case ChartColor::yellow:
        return {colors.chartYellow, colors.chartOrange};
    case ChartColor::red:
        break;
    }
    return {colors.chartPink, colors.chartRed};
}

QColor chartBaseColor(ChartColor band, const ResultsScreenColors &colors)
{
    switch (band) {
    case ChartColor::green:
        return colors.chartGreenFill;
    case ChartColor::yellow:
        return colors.chartYellowFill;
    case ChartColor::red:
        break;
    }
    return colors.chartRedFill;
}

QColor chartOuterColor(ChartColor band, const ResultsScreenColors &colors)
{
    QColor outer = chartBaseColor(band, colors);
    // Replaces the base colour's alpha instead of scaling it: a fill at 0.5 becomes 0.6, not 0.3.
    outer.setAlphaF(0.6f);
    return outer;
}

} // namespace tavrimo
