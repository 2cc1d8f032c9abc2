import QtQuick
import Tavrimo

// A check box mark that only shows: a judged answer in the colour of its verdict.
Rectangle {
    id: root

    property bool checked
    // "idle", "success", "failed" or "corrected"
    property string answerState: "idle"
    readonly property color markColor: answerState === "success" || answerState === "corrected" ? "#52D399"
                                     : answerState === "failed" ? "#F87A71"
                                     : checked ? ThemeAccessor.colors.primary : ThemeAccessor.colors.text.secondary

    implicitWidth: 20
    implicitHeight: 20
    radius: 3
    color: checked ? markColor : "transparent"
    border.width: 2
    border.color: markColor

    TintedIcon {
        anchors.fill: parent
        anchors.margins: 2
        visible: root.checked
        iconSource: "qrc:/assets/icons/check.svg"
        color: ThemeAccessor.colors.text.onPrimary
    }
}
