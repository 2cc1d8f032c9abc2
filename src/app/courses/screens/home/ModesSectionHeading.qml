import QtQuick
import Tavrimo.Kit

// The heading above a section of the modes list.
TvText {
    wrapMode: Text.Wrap
    textStyle: ThemeAccessor.newTextStyles.heading.heading3
    color: ThemeAccessor.colors.text.primary
}
