/*
 * Registers the .ttf files lying directly in the resource folder, then changes the family of the
 * application font while keeping its other attributes; the QGuiApplication object must already
 * exist.
 */
#include "components/theme/bundled_fonts.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QGuiApplication>

namespace tavrimo {

void loadBundledFonts()
{
    QDirIterator fonts(QStringLiteral(":/assets/fonts"), {QStringLiteral("*.ttf")}, QDir::Files);
    while (fonts.hasNext())
        QFontDatabase::addApplicationFont(fonts.next());
    QFont font = QGuiApplication::font();
    font.setFamilies({QString::fromLatin1(applicationFontFamily)});
    QGuiApplication::setFont(font);
}

} // namespace tavrimo
