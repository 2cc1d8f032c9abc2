#pragma once

#include "components/theme/text_style.h"

#include <optional>

namespace tavrimo {

// Letter spacing of a grouped style: a percentage of the font size, or a fixed number of pixels.
struct LetterSpacing {
    enum class Unit { percent, pixels };
    Unit unit = Unit::percent;
    double value = 0;
};

constexpr LetterSpacing percent(double value)
{
    return {LetterSpacing::Unit::percent, value};
}

constexpr LetterSpacing pixels(double value)
{
    return {LetterSpacing::Unit::pixels, value};
}

// The one rule behind every grouped style: Roboto, not inherited; a line height in pixels becomes a height factor.
TextStyle newTextStyle(int weight, double size, std::optional<double> lineHeight, LetterSpacing spacing);

} // namespace tavrimo
