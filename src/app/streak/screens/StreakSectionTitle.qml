import QtQuick
import QtQuick.Layouts
import Tavrimo.Kit

// A section heading of the streak page.
TvText {
    Layout.fillWidth: true
    Layout.topMargin: 4
    textStyle: ThemeAccessor.textStyles.style5
    color: ThemeAccessor.colors.text.primary
    elide: Text.ElideRight
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
