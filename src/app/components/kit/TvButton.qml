import QtQuick
import QtQuick.Controls.Basic
import Tavrimo

// The filled or bordered pill button. Disabled through `enabled`.
AbstractButton {
    id: root

    property string title
    property bool bordered: false
    property real minWidth: 260
    property color color: ThemeAccessor.colors.primary
    property color textColor: bordered ? color : ThemeAccessor.colors.text.onPrimary
    property color disabledColor: ThemeAccessor.colors.background.disabled
    // An icon shown after the title.
    property url iconSource

    implicitHeight: 44
    implicitWidth: Math.max(minWidth, contentItem.implicitWidth + 32)
    leftPadding: 16
    rightPadding: 16

    background: Rectangle {
        radius: root.height / 2
        color: root.bordered ? "transparent" : (root.enabled ? root.color : root.disabledColor)
        border.width: root.bordered ? 1 : 0
        border.color: root.color

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            visible: root.enabled && root.pressed
            color: Qt.rgba(root.color.r, root.color.g, root.color.b, 80 / 255)
        }
    }

    contentItem: Item { // qmllint disable deferred-property-id
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight

        Row {
            id: row
            anchors.centerIn: parent
            spacing: 8

            TvText {
                anchors.verticalCenter: parent.verticalCenter
                text: root.title
                textStyle: ThemeAccessor.textStyles.style10
                color: root.textColor
                maximumLineCount: 1
            }

            TintedIcon {
                anchors.verticalCenter: parent.verticalCenter
                visible: String(root.iconSource) !== ""
                iconSource: root.iconSource
                color: root.textColor
            }
        }
    }
}
