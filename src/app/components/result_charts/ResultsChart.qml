pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Kit

// The ring of a percentage or the marathon's waves, from the state holder's chart.
Item {
    id: root

    // {kind: "circular", progressPercent, completedCount, totalCount, color} or {kind: "waves", count}
    property var chart: ({})

    BoundLoader {
        anchors.fill: parent
        sourceComponent: root.chart.kind === "waves" ? waves : root.chart.kind === "circular" ? circular : null
    }

    Component {
        id: circular
        CircularChartWithLabel {
            progressPercent: root.chart.progressPercent
            completedCount: root.chart.completedCount
            totalCount: root.chart.totalCount
            color: root.chart.color
        }
    }

    Component {
        id: waves
        WavesChartWithLabel {
            count: root.chart.count
        }
    }
}
