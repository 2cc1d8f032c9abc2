import QtQuick
import Tavrimo.Kit

// The ring of a result with its percentage and "correct/total" in the middle.
Item {
    id: root

    property int progressPercent
    property int completedCount
    property int totalCount
    // A ChartColor by its position: 0 green, 1 yellow, 2 red.
    property int color: 2

    // A chart smaller than the largest side its layout gives it keeps the ring's proportions: the
    // strokes shrink with it, so the ring never closes in on the label.
    readonly property real side: Math.min(width, height)
    readonly property real fullSide: root.Adaptive.isLargeScreen ? 320 : 200
    readonly property real ringScale: Math.min(1, side / fullSide)
    // The room inside the ring, across.
    readonly property real innerDiameter: Math.max(0, side - 20 - 2 * chart.strokeWidth)

    implicitWidth: 250
    implicitHeight: 250

    CircularChart {
        id: chart
        objectName: "circularChart"
        anchors.centerIn: parent
        width: root.side + outerStrokeWidth
        height: width
        color: root.color
        progress: root.progressPercent / 100
        strokeWidth: (root.Adaptive.isLargeScreen ? 40 : 30) * root.ringScale
        outerStrokeWidth: (root.Adaptive.isLargeScreen ? 6 : 5) * root.ringScale
        colors: ThemeAccessor.colors.resultsScreen
    }

    Column {
        id: label
        objectName: "chartLabel"
        anchors.centerIn: parent
        // The label's corners stay inside the ring, a few pixels clear of it.
        scale: Math.min(1, Math.max(0, root.innerDiameter - 8) / Math.hypot(implicitWidth, implicitHeight))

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
