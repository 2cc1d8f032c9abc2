#include "components/theme/text_style.h"

#include "components/theme/bundled_fonts.h"

namespace tavrimo {

QFont TextStyle::font() const
{
    // A named family that is not installed (the system fonts of other platforms) falls back to the bundled
    // family, never to a platform font, so one screen never mixes two typefaces.
    const QString bundled = QString::fromLatin1(applicationFontFamily);
    QFont font;
    QStringList families{bundled};
    if (!family.isEmpty() && family != bundled)
        families.prepend(family);
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(qRound(size));
    font.setWeight(QFont::Weight(weight));
    font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

} // namespace tavrimo

#include "moc_text_style.cpp"
