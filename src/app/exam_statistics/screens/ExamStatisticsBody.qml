pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.ExamStatistics
import Tavrimo.Kit

// Loading, a message with its one button, or the figures and the list of attempts.
Item {
    id: root

    required property ExamStatisticsCubit cubit
    property real topPadding: 0
    property real leftPadding: 16
    property real rightPadding: 16

    Spinner {
        objectName: "statisticsLoading"
        anchors.centerIn: parent
        width: 36
        height: 36
        strokeWidth: 3
        visible: root.cubit.kind === "loading"
    }

    ExamStatisticsInfo {
        anchors.fill: parent
        anchors.topMargin: root.topPadding
        visible: root.cubit.kind === "info"
        cubit: root.cubit
    }

    Component {
        id: dataList

        ExamStatisticsList {
            cubit: root.cubit
            topPadding: root.topPadding
            leftPadding: root.leftPadding
            rightPadding: root.rightPadding
        }
    }

    BoundLoader {
        anchors.fill: parent
        active: root.cubit.kind === "data"
        sourceComponent: dataList
    }
}
