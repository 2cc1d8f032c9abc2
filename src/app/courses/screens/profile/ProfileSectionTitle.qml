import QtQuick
import Tavrimo.Kit

// A heading above a block of the profile.
TvText {
    property bool large: false

    Accessible.role: Accessible.Heading
    Accessible.name: text
    leftPadding: large ? 8 : 24
    rightPadding: large ? 8 : 16
    topPadding: large ? 0 : 16
    bottomPadding: large ? 0 : 12
    wrapMode: Text.Wrap
    textStyle: large ? ThemeAccessor.newTextStyles.heading.heading3 : ThemeAccessor.newTextStyles.heading.heading4
    color: ThemeAccessor.colors.text.primary
}
