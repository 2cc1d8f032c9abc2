import QtQuick
import QtQuick.Controls.Basic
import Tavrimo

// The round icon button of app bars and headers.
AbstractButton {
    id: root

    property url iconSource
    property color iconColor: ThemeAccessor.colors.text.primary

    implicitWidth: 48
    implicitHeight: 48

    background: Rectangle {
        radius: width / 2
        color: Qt.rgba(root.iconColor.r, root.iconColor.g, root.iconColor.b, root.pressed ? 0.12 : root.hovered ? 0.08 : 0)
    }

    contentItem: Item {
        TintedIcon {
            anchors.centerIn: parent
            iconSource: root.iconSource
            color: root.iconColor
        }
    }
}
