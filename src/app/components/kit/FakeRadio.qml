import QtQuick
import Tavrimo

// A radio mark that only shows: a judged answer in the colour of its verdict.
Item {
    id: root

    property bool checked
    // "idle", "success", "failed" or "corrected"
    property string answerState: "idle"
    readonly property color markColor: answerState === "success" || answerState === "corrected" ? "#52D399"
                                     : answerState === "failed" ? "#F87A71"
                                     : checked ? ThemeAccessor.colors.primary : ThemeAccessor.colors.text.secondary

    implicitWidth: 20
    implicitHeight: 20

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: 2
        border.color: root.markColor

        Rectangle {
            anchors.centerIn: parent
            width: 10
            height: 10
            radius: 5
            visible: root.checked
            color: root.markColor
        }
    }
}
