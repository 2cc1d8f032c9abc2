import QtQuick
import Tavrimo

// The ring of a percentage or the marathon's waves, from the state holder's chart.
Item {
    id: root

    // {kind: "circular", progressPercent, completedCount, totalCount, color} or {kind: "waves", count}
    property var chart: ({})

    Loader {
        anchors.fill: parent
        sourceComponent: root.chart.kind === "waves" ? waves : root.chart.kind === "circular" ? circular : null
    }

    Component {
        id: circular
        CircularChartWithLabel {
            progressPercent: root.chart.progressPercent // qmllint disable unqualified
            completedCount: root.chart.completedCount // qmllint disable unqualified
            totalCount: root.chart.totalCount // qmllint disable unqualified
            color: root.chart.color // qmllint disable unqualified
        }
    }

    Component {
        id: waves
        WavesChartWithLabel {
            count: root.chart.count // qmllint disable unqualified
        }
    }
}
