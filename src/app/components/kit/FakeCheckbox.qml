import QtQuick
import QtQuick.Shapes
import Tavrimo.Kit

// The mark of a multiple-choice answer that was checked: a box, filled with a tick or a cross when the
// answer was chosen, outlined with a tick when a right one was missed. It takes no input.
Item {
    id: root

    // "idle", "success" (chosen and right), "failed" (chosen and wrong), "corrected" (right, not chosen)
    property string answerState: "idle"
    readonly property bool filled: answerState === "success" || answerState === "failed"
    readonly property color markColor: answerState === "failed" ? ThemeAccessor.colors.text.error
                                     : answerState === "idle" ? ThemeAccessor.colors.additional.grey
                                                              : ThemeAccessor.colors.text.success
    readonly property color lineColor: filled ? ThemeAccessor.colors.background.card : markColor
    readonly property real side: 18

    implicitWidth: 48
    implicitHeight: 48

    Rectangle {
        id: box
        objectName: "box"
        anchors.centerIn: parent
        width: root.side
        height: root.side
        radius: 2
        color: root.filled ? root.markColor : "transparent"
        border.width: root.filled ? 0 : (root.answerState === "corrected" ? 1 : 2)
        border.color: root.markColor

        Shape {
            objectName: "tick"
            anchors.fill: parent
            visible: root.answerState === "success" || root.answerState === "corrected"
            layer.enabled: true
            layer.samples: 4

            ShapePath {
                strokeColor: root.lineColor
                strokeWidth: 2
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                joinStyle: ShapePath.RoundJoin
                startX: 0.15 * root.side
                startY: 0.45 * root.side
                PathLine { x: 0.4 * root.side; y: 0.7 * root.side }
                PathLine { x: 0.85 * root.side; y: 0.25 * root.side }
            }
        }

        Shape {
            objectName: "cross"
            anchors.fill: parent
            visible: root.answerState === "failed"
            layer.enabled: true
            layer.samples: 4

            ShapePath {
                strokeColor: root.lineColor
                strokeWidth: 2
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                startX: 0.25 * root.side
                startY: 0.25 * root.side
                PathLine { x: 0.75 * root.side; y: 0.75 * root.side }
                PathMove { x: 0.75 * root.side; y: 0.25 * root.side }
                PathLine { x: 0.25 * root.side; y: 0.75 * root.side }
            }
        }
    }
}
