import QtQuick
import Tavrimo.Kit

// A text set in one theme text style; a style without a line height keeps the font's natural height.
// Shown as written: Qt's default would read "A<B и B>C" or "Тип <I>" as markup. A view that brings markup
// of its own says so (and escapes what it puts inside it).
Text {
    property var textStyle: ThemeAccessor.newTextStyles.body.body3

    font: textStyle.font
    lineHeightMode: textStyle.lineHeight > 0 ? Text.FixedHeight : Text.ProportionalHeight
    lineHeight: textStyle.lineHeight > 0 ? textStyle.lineHeight : 1
    color: ThemeAccessor.colors.text.primary
    textFormat: Text.PlainText
}
