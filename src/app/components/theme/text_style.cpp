#include "components/theme/text_style.h"

namespace tavrimo {

QFont TextStyle::font() const
{
    QFont font;
    if (!family.isEmpty())
        font.setFamilies({family});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(qRound(size));
    font.setWeight(QFont::Weight(weight));
    font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

} // namespace tavrimo
