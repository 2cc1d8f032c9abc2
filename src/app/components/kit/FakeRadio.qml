import QtQuick
import Tavrimo.Kit

// The mark of a single-choice answer that was checked: a ring, with a dot when the answer was chosen.
// It takes no input.
Item {
    id: root

    // "idle", "success" (chosen and right), "failed" (chosen and wrong), "corrected" (right, not chosen)
    property string answerState: "idle"
    readonly property color markColor: answerState === "failed" ? ThemeAccessor.colors.text.error
                                     : answerState === "idle" ? ThemeAccessor.colors.additional.grey
                                                              : ThemeAccessor.colors.text.success

    implicitWidth: 48
    implicitHeight: 48

    Rectangle {
        objectName: "ring"
        anchors.centerIn: parent
        width: 16 + 2
        height: width
        radius: width / 2
        color: "transparent"
        border.width: 2
        border.color: root.markColor
    }

    Rectangle {
        objectName: "dot"
        anchors.centerIn: parent
        visible: root.answerState === "success" || root.answerState === "failed"
        width: 9
        height: width
        radius: width / 2
        color: root.markColor
    }
}
