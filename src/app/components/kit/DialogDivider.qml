import QtQuick
import QtQuick.Layouts
import Tavrimo.Kit

// The line between two rows of a dialog. The cards' divider colour is too close to the dialog's
// surface to be seen on it, in either theme.
Rectangle {
    readonly property color hint: ThemeAccessor.colors.text.hint

    objectName: "dialogDivider"
    Layout.fillWidth: true
    implicitHeight: 1
    color: Qt.rgba(hint.r, hint.g, hint.b, 0.4)
}
