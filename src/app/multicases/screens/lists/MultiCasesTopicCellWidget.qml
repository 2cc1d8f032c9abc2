import QtQuick
import QtQuick.Shapes
import Tavrimo.Kit

// One topic: its name and subname, how many cases it has and how many are favourites, and a ring
// of the share learned with the learned count in it. A selected topic is filled with the primary colour.
CardTile {
    id: root

    // topicCellsForView
    required property var topic
    property bool selected: false

    readonly property color textColor: selected ? ThemeAccessor.colors.text.onPrimary : ThemeAccessor.colors.text.primary
    readonly property real fraction: root.topic.casesCount > 0 ? Math.min(1, root.topic.learnedCount / root.topic.casesCount) : 0

    objectName: "topicCell_" + root.topic.topicId
    tappable: true
    // Sized by its list: a width from its texts would run back through them.
    implicitWidth: 0
    accessibleName: root.topic.name
    color: selected ? ThemeAccessor.colors.primary : ThemeAccessor.colors.background.card
    implicitHeight: Math.max(texts.implicitHeight, ring.height) + 24

    Column {
        id: texts
        x: 16
        y: 12
        width: root.width - x - ring.width - 28
        spacing: 4

        TvText {
            objectName: "topicName"
            width: parent.width
            text: root.topic.name
            textStyle: ThemeAccessor.newTextStyles.heading.heading5
            color: root.textColor
            wrapMode: Text.Wrap
        }

        TvText {
            width: parent.width
            visible: root.topic.subname !== ""
            text: root.topic.subname
            textStyle: ThemeAccessor.newTextStyles.body.body4
            color: root.textColor
            wrapMode: Text.Wrap
        }

        TvText {
            objectName: "topicCounts"
            width: parent.width
            text: "Всего задач " + root.topic.casesCount + " / в избранном " + root.topic.favoritesCount
            textStyle: ThemeAccessor.newTextStyles.body.body4
            color: root.selected ? root.textColor : ThemeAccessor.colors.text.secondary
            wrapMode: Text.Wrap
        }
    }

    Item {
        id: ring
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 36
        height: 36

        Shape {
            anchors.fill: parent

            ShapePath {
                strokeColor: root.selected ? Qt.rgba(root.textColor.r, root.textColor.g, root.textColor.b, 0.35)
                                            : ThemeAccessor.colors.background.divider
                strokeWidth: 3
                fillColor: "transparent"
                PathAngleArc { centerX: 18; centerY: 18; radiusX: 16.5; radiusY: 16.5; startAngle: 0; sweepAngle: 360 }
            }

            ShapePath {
                strokeColor: root.selected ? ThemeAccessor.colors.text.onPrimary : ThemeAccessor.colors.primary
                strokeWidth: 3
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                PathAngleArc {
                    centerX: 18; centerY: 18; radiusX: 16.5; radiusY: 16.5
                    startAngle: -90
                    sweepAngle: 360 * root.fraction
                }
            }
        }

        TvText {
            objectName: "topicLearned"
            anchors.centerIn: parent
            text: root.topic.learnedCount
            textStyle: ThemeAccessor.newTextStyles.info.info4
            color: root.textColor
        }
    }
}
