pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Courses
import Tavrimo.Kit

// The modes list on small screens: the sections one cell per row in one scroll view.
NativeScaffold {
    id: root

    required property ModesListCubit cubit

    title: "Режимы"

    Flickable {
        id: scroll
        anchors.fill: parent
        contentWidth: width
        // Scrolls even when everything fits.
        contentHeight: Math.max(column.implicitHeight + 32, height + 1)
        boundsBehavior: Flickable.DragOverBounds
        clip: true

        Column {
            id: column
            x: 16
            y: 16
            width: scroll.width - 32
            spacing: 12

            ExamHeadingRow {
                width: parent.width
                onStatisticsRequested: root.cubit.openExamStatisticsPage()
            }

            Repeater {
                model: root.cubit.exams
                ModeCell {
                    required property int index
                    objectName: "exam_" + index
                    width: column.width
                    onStarted: root.cubit.startExam(index)
                }
            }

            ModesSectionHeading {
                width: parent.width
                topPadding: 12
                text: "Разнообразь свою подготовку"
            }

            Repeater {
                model: root.cubit.modes
                ModeCell {
                    required property int index
                    objectName: "mode_" + index
                    width: column.width
                    onStarted: root.cubit.startMode(index)
                }
            }
        }
    }
}
