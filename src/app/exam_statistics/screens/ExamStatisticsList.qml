pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tavrimo.ExamStatistics
import Tavrimo.Kit

// The two summary cards, the total time and one card per attempt, in one scrolling list that the
// keyboard scrolls.
ReadingScroll {
    id: root

    required property ExamStatisticsCubit cubit
    property real topPadding: 0
    property real leftPadding: 16
    property real rightPadding: 16

    contentHeight: column.implicitHeight + root.topPadding + 32
    accessibleName: "Статистика экзаменов"

    ColumnLayout {
        id: column
        x: root.leftPadding
        y: root.topPadding + 16
        width: root.width - root.leftPadding - root.rightPadding
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            ExamSummaryCard {
                objectName: "successCard"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.fillHeight: true
                value: root.cubit.successText
                caption: "успешных экзаменов (>70%)"
                iconSource: "qrc:/assets/exam_stats/success_exam_metric.svg"
            }

            ExamSummaryCard {
                objectName: "averageCard"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.fillHeight: true
                value: root.cubit.averageText
                caption: "средний результат экзамена"
                iconSource: "qrc:/assets/exam_stats/avgresult_exam_metric.svg"
                trend: root.cubit.trend
            }
        }

        ExamSummaryCard {
            objectName: "timeCard"
            Layout.fillWidth: true
            value: root.cubit.totalTimeText
            caption: "время прохождения всех экзаменов"
            iconSource: "qrc:/assets/exam_stats/duration_exam_metric.svg"
        }

        TvText {
            Layout.topMargin: 12
            Layout.fillWidth: true
            text: "Список результатов"
            elide: Text.ElideRight
            textStyle: ThemeAccessor.newTextStyles.heading.heading5
            color: ThemeAccessor.colors.text.primary
        }

        Repeater {
            model: root.cubit.attempts

            ExamAttemptCard {
                required property var modelData
                required property int index
                objectName: "attempt_" + index
                Layout.fillWidth: true
                attempt: modelData
            }
        }
    }
}
