#include "components/theme/bundled_fonts.h"

#include <QDirIterator>
#include <QFontDatabase>

namespace tavrimo {

void loadBundledFonts()
{
    QDirIterator fonts(QStringLiteral(":/assets/fonts"), {QStringLiteral("*.ttf")}, QDir::Files);
    while (fonts.hasNext())
        QFontDatabase::addApplicationFont(fonts.next());
}

} // namespace tavrimo
