import QtQuick
import QtQuick.Controls.Basic
import Tavrimo.Kit

// The round icon button of app bars and headers, which sit on the app-bar colour: white icon by default.
AbstractButton {
    id: root

    property url iconSource
    property color iconColor: ThemeAccessor.colors.text.onPrimary
    // The focus outline's colour: set it where the icon's would not stand out (an accent icon on a card).
    property color focusColor: iconColor
    // What the button does, for assistive tools (the icon has no text of its own).
    property string accessibleName

    text: accessibleName
    focusPolicy: Qt.NoFocus
    hoverEnabled: true
    implicitWidth: 48
    implicitHeight: 48

    background: Rectangle {
        radius: width / 2
        color: Qt.rgba(root.iconColor.r, root.iconColor.g, root.iconColor.b, root.pressed ? 0.12 : root.hovered ? 0.08 : 0)

        FocusRing {
            radius: parent.radius
            color: root.focusColor
            enabled: root.enabled
            accessibleName: root.accessibleName
            onActivated: root.clicked()
        }
    }

    contentItem: Item {
        TintedIcon {
            anchors.centerIn: parent
            iconSource: root.iconSource
            color: root.iconColor
        }
    }
}
