import QtQuick
import Tavrimo

// The ring of a result with its percentage and "correct/total" in the middle.
Item {
    id: root

    property int progressPercent
    property int completedCount
    property int totalCount
    // A ChartColor by its position: 0 green, 1 yellow, 2 red.
    property int color: 2

    implicitWidth: 250
    implicitHeight: 250

    CircularChart {
        id: chart
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height) + outerStrokeWidth
        height: width
        color: root.color
        progress: root.progressPercent / 100
        strokeWidth: root.Adaptive.isLargeScreen ? 40 : 30
        outerStrokeWidth: root.Adaptive.isLargeScreen ? 6 : 5
        colors: ThemeAccessor.colors.resultsScreen
    }

    Column {
        anchors.centerIn: parent

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4

            TvText {
                id: percent
                objectName: "percentText"
                text: String(root.progressPercent)
                textStyle: ThemeAccessor.newTextStyles.result.result2
                color: ThemeAccessor.colors.resultsScreen.text
            }

            TvText {
                anchors.baseline: percent.baseline
                text: "%"
                textStyle: ThemeAccessor.newTextStyles.result.result4
                color: ThemeAccessor.colors.resultsScreen.text
            }
        }

        TvText {
            objectName: "countText"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.completedCount + "/" + root.totalCount
            textStyle: ThemeAccessor.newTextStyles.result.result4
            color: ThemeAccessor.colors.resultsScreen.text
        }
    }
}
