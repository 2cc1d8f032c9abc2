/*
 * Derives the colours of a tab bar from the palette, with a separate rule for each layout size.
 */
#include "components/theme/tab_bar_colors.h"

namespace tavrimo {

namespace {

QColor withAlpha(QColor color, double alpha)
{
    // Multiplies the alpha instead of replacing it, so a translucent colour stays in proportion:
    // 0.5 with a factor of 0.6 becomes 0.3.
    color.setAlphaF(float(color.alphaF() * alpha));
    return color;
}

} // namespace

TabBarColors TabBarColors::of(const AppColors &colors, bool isLarge)
{
    // The bar blends into the page here, so labels use the text colour and a visible divider marks
    // its edge.
    if (isLarge)
        return TabBarColors{.background = colors.background.page,
                            .divider = colors.background.divider,
                            .indicator = colors.primary,
                            .label = colors.text.primary,
                            .unselectedLabel = withAlpha(colors.text.primary, 0.6)};
    // On the app-bar colour the foreground is white in dark and light themes alike, and the
    // divider is hidden by being transparent.
    const QColor white = Qt::white;
    return TabBarColors{.background = colors.appBar,
                        .divider = Qt::transparent,
                        .indicator = white,
                        .label = white,
                        .unselectedLabel = withAlpha(white, 0.7)};
}

} // namespace tavrimo

#include "moc_tab_bar_colors.cpp"
