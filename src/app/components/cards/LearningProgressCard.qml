import QtQuick
import Tavrimo.Kit

// "learned of total" with a bar of the share learned.
CardTile {
    id: root

    property int learned
    property int total
    property string unit
    property string title
    readonly property real fraction: total < 1 ? 0 : Math.min(1, Math.max(0, learned / total))
    readonly property string countText: learned + " из " + total + (unit !== "" ? " " + unit : "")

    padding: 16
    implicitHeight: texts.implicitHeight + 2 * padding

    Column {
        id: texts
        width: Math.min(Math.max(titleText.implicitWidth, count.implicitWidth), parent.width * 0.6)
        spacing: 4

        TvText {
            id: titleText
            width: parent.width
            text: root.title
            textStyle: ThemeAccessor.newTextStyles.body.body4
            color: ThemeAccessor.colors.text.hint
            elide: Text.ElideRight
        }

        TvText {
            id: count
            objectName: "countText"
            width: parent.width
            text: root.countText
            textStyle: ThemeAccessor.newTextStyles.heading.heading5
            elide: Text.ElideRight
        }
    }

    Rectangle {
        id: track
        objectName: "bar"
        x: texts.width + 36
        width: parent.width - x
        height: 8
        anchors.verticalCenter: texts.verticalCenter
        radius: 4
        color: Qt.rgba(ThemeAccessor.colors.primary.r, ThemeAccessor.colors.primary.g, ThemeAccessor.colors.primary.b, 0.2)

        Rectangle {
            objectName: "barValue"
            width: parent.width * root.fraction
            height: parent.height
            radius: 4
            visible: width > 0
            color: ThemeAccessor.colors.primary
        }
    }
}
