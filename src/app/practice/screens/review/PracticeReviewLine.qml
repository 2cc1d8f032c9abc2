import QtQuick
import Tavrimo.Kit

// One entry of an answer in the review: green for a right entry, red for a wrong one; the user's entries are
// tinted, the right answer's are not.
Rectangle {
    id: root

    // {text, state: "right"|"wrong", filled}
    required property var line
    readonly property color stateColor: line.state === "right" ? ThemeAccessor.colors.additional.green
                                                               : ThemeAccessor.colors.additional.red

    implicitHeight: label.implicitHeight + 20
    radius: 10
    border.width: 1
    border.color: stateColor
    color: line.filled ? Qt.rgba(stateColor.r, stateColor.g, stateColor.b, 0.2) : "transparent"

    TvText {
        id: label
        objectName: "reviewLineText"
        x: 12
        y: 10
        width: parent.width - 24
        text: root.line.text
        textStyle: ThemeAccessor.textStyles.style13
        color: ThemeAccessor.colors.text.primary
        wrapMode: Text.Wrap
    }
}
