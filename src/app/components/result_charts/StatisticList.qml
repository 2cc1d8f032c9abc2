pragma ComponentBehavior: Bound
import QtQuick
import Tavrimo.Kit

// Rows of a title and its value, each over a divider line.
Column {
    id: root

    // [{title, value}]
    property var metrics: []


    Repeater {
        model: root.metrics

        delegate: Item {
            id: cell

            required property var modelData

            width: root.width
            height: Math.max(titleText.implicitHeight, valueText.implicitHeight) + 25

            TvText {
                id: titleText
                anchors.left: parent.left
                anchors.right: valueText.left
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                text: cell.modelData.title
                textStyle: ThemeAccessor.newTextStyles.body.body3
                color: ThemeAccessor.colors.resultsScreen.text
                wrapMode: Text.Wrap
            }

            TvText {
                id: valueText
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: cell.modelData.value
                textStyle: ThemeAccessor.newTextStyles.heading.heading5
                color: ThemeAccessor.colors.resultsScreen.text
            }

            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: ThemeAccessor.colors.resultsScreen.divider
            }
        }
    }
}
