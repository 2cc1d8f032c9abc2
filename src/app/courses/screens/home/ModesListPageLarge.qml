import QtQuick
import Tavrimo.Courses
import Tavrimo.Kit

// The modes list on large screens: each section a grid of equal-height cells, 1 to 3 columns of
// at least 280.
LargeLayoutScaffold {
    id: root

    required property ModesListCubit cubit

    title: "Режимы"

    Flickable {
        id: scroll
        anchors.fill: parent
        anchors.topMargin: root.bodyTopPadding
        contentWidth: width
        // Scrolls even when everything fits.
        contentHeight: Math.max(column.implicitHeight + 32, height + 1)
        boundsBehavior: Flickable.DragOverBounds
        clip: true

        Column {
            id: column
            x: root.bodyLeftPadding
            y: 16
            width: scroll.width - root.bodyLeftPadding - root.bodyRightPadding
            spacing: 16

            ExamHeadingRow {
                width: parent.width
                onStatisticsRequested: root.cubit.openExamStatisticsPage()
            }

            ModesGrid {
                objectName: "examsGrid"
                width: parent.width
                entries: root.cubit.exams
                cellName: "exam_"
                onStarted: index => root.cubit.startExam(index)
            }

            ModesSectionHeading {
                width: parent.width
                text: "Разнообразь свою подготовку"
            }

            ModesGrid {
                objectName: "modesGrid"
                width: parent.width
                entries: root.cubit.modes
                cellName: "mode_"
                onStarted: index => root.cubit.startMode(index)
            }
        }
    }
}
