pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Kit

// The week, Monday first: each day's icon over its short name. Without seven days it shows
// placeholders. With `animate` the marked days appear one after another.
Item {
    id: root

    // "empty", "completed" or "frozen" per day.
    property var statuses: []
    property int todayIndex: 0
    property bool animate: false
    property int delay: 0

    readonly property bool known: statuses.length === 7
    readonly property var labels: ["пн", "вт", "ср", "чт", "пт", "сб", "вс"]
    // Positions of the marked days, in week order: the k-th starts k × 350 ms after the delay.
    readonly property var cascade: {
        const order = []
        for (let i = 0; i < statuses.length; ++i) {
            if (statuses[i] !== "empty")
                order.push(i)
        }
        return order
    }

    implicitHeight: 58

    Row {
        anchors.fill: parent

        Repeater {
            model: 7

            Item {
                id: cell

                required property int index
                readonly property string status: root.known ? root.statuses[index] : ""
                readonly property int cascadeIndex: root.cascade.indexOf(index)
                // 0 to 1 while the day's icon fades in; 1 without animation.
                property real reveal: root.animate && cascadeIndex >= 0 ? 0 : 1

                width: root.width / 7
                height: root.height
                Accessible.role: Accessible.StaticText
                Accessible.name: root.labels[index] + (status === "completed" ? ": день закрыт"
                                                       : status === "frozen" ? ": заморозка" : "")

                SequentialAnimation {
                    id: appear
                    PauseAnimation { duration: root.delay + Math.max(0, cell.cascadeIndex) * 350 }
                    NumberAnimation {
                        target: cell
                        property: "reveal"
                        from: 0
                        to: 1
                        duration: 700
                        easing.type: Easing.InQuad
                    }
                }

                function restart() {
                    appear.stop()
                    if (root.animate && cascadeIndex >= 0) {
                        reveal = 0
                        appear.start()
                    } else {
                        reveal = 1
                    }
                }

                Connections {
                    target: root
                    function onAnimateChanged() { cell.restart() }
                    function onStatusesChanged() { cell.restart() }
                }
                Component.onCompleted: restart()

                // The placeholder of an unknown week.
                Column {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 2
                    spacing: 8
                    visible: !root.known

                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 32
                        height: 32
                        radius: 16
                        color: ThemeAccessor.colors.background.imagePlaceholder
                    }

                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 20
                        height: 14
                        radius: 4
                        color: ThemeAccessor.colors.background.imagePlaceholder
                    }
                }

                Item {
                    id: iconBox
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 2
                    width: 32
                    height: 32
                    visible: root.known

                    Rectangle {
                        objectName: "emptyDay"
                        anchors.centerIn: parent
                        width: 22
                        height: 22
                        radius: 16
                        color: "transparent"
                        border.width: 1.5
                        border.color: cell.index === root.todayIndex ? ThemeAccessor.colors.primary
                                                                     : ThemeAccessor.colors.text.hint
                        visible: cell.status === "empty" || cell.reveal < 0.01
                    }

                    Image {
                        objectName: "dayIcon"
                        anchors.fill: parent
                        sourceSize.width: 64
                        sourceSize.height: 64
                        source: cell.status === "completed" ? "qrc:/assets/streak/complete_streak_icon.svg"
                              : cell.status === "frozen" ? "qrc:/assets/streak/freeze_streak_icon.svg" : ""
                        visible: cell.status !== "empty" && cell.reveal > 0
                        opacity: cell.reveal
                    }
                }

                TvText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: iconBox.bottom
                    anchors.topMargin: 6
                    visible: root.known
                    text: root.labels[cell.index]
                    textStyle: ThemeAccessor.textStyles.style12
                    color: cell.status === "empty" ? "#8E8E93" : ThemeAccessor.colors.text.primary
                }
            }
        }
    }
}
