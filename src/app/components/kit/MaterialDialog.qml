pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tavrimo.Kit

// A dialog with a plain title and message, and an optional 24 x 24 image above them.
RawMaterialDialog {
    id: root

    property string message

    content: TvText {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        horizontalAlignment: root.hasImage ? Text.AlignHCenter : Text.AlignLeft
        text: root.message
        textStyle: ThemeAccessor.textStyles.style21
        color: ThemeAccessor.colors.text.primary
    }
}
