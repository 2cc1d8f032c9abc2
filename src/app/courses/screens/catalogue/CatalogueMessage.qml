import QtQuick
import Tavrimo.Kit

// A centred text of an empty or failed list.
TvText {
    width: parent ? parent.width - 64 : implicitWidth
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
    textStyle: ThemeAccessor.textStyles.style21
    color: ThemeAccessor.colors.text.primary
}
