pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Kit

// A left item and the right item paired with it, an arrow between two boxes of equal height.
Item {
    id: root

    // {left, right, state: "right"|"wrong", filled}
    required property var line
    readonly property color stateColor: line.state === "right" ? ThemeAccessor.colors.additional.green
                                                               : ThemeAccessor.colors.additional.red
    readonly property real cellWidth: (width - 26) / 2
    readonly property real cellHeight: Math.max(44, leftCell.textHeight + 16, rightCell.textHeight + 16)

    component Cell: Rectangle {
        property alias text: cellText.text
        property alias textName: cellText.objectName
        property color stateColor
        property bool filled
        readonly property real textHeight: cellText.implicitHeight

        radius: 8
        border.width: 1
        border.color: stateColor
        color: filled ? Qt.rgba(stateColor.r, stateColor.g, stateColor.b, 0.2) : "transparent"

        TvText {
            id: cellText
            x: 10
            width: parent.width - 20
            anchors.verticalCenter: parent.verticalCenter
            textStyle: ThemeAccessor.textStyles.style13
            color: ThemeAccessor.colors.text.primary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }

    implicitHeight: cellHeight

    Cell {
        id: leftCell
        width: root.cellWidth
        height: root.cellHeight
        text: root.line.left
        textName: "pairLeftText"
        stateColor: root.stateColor
        filled: root.line.filled
    }

    TintedIcon {
        x: root.cellWidth + 4
        anchors.verticalCenter: parent.verticalCenter
        width: 18
        height: 18
        iconSource: "qrc:/assets/icons/arrow_right.svg"
        color: root.stateColor
    }

    Cell {
        id: rightCell
        x: root.cellWidth + 26
        width: root.cellWidth
        height: root.cellHeight
        text: root.line.right
        textName: "pairRightText"
        stateColor: root.stateColor
        filled: root.line.filled
    }
}
