/*
 * Converts sizes given in pixels and percentages into the pixel spacing and relative line height
 * that TextStyle stores.
 */
#include "components/theme/new_text_styles_builder.h"

namespace tavrimo {

TextStyle newTextStyle(int weight, double size, std::optional<double> lineHeight, LetterSpacing spacing)
{
    // Size 14, line height 18 and percent(1.5) give a spacing of 1.5 * 14 / 100 = 0.21 px and a
    // factor of 18 / 14, about 1.29. The size must not be zero when a line height is given.
    return TextStyle{
        .inherit = false,
        .family = QStringLiteral("Roboto"),
        .size = size,
        .weight = weight,
        .letterSpacing = spacing.unit == LetterSpacing::Unit::pixels ? spacing.value : spacing.value * size / 100,
        .heightFactor = lineHeight ? *lineHeight / size : 0,
    };
}

} // namespace tavrimo
