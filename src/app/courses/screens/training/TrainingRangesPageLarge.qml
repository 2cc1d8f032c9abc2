import QtQuick
import Tavrimo.Courses
import Tavrimo.Kit

// The blocks of the large layout: the progress card, the completed-state filter and the block cards.
Item {
    id: root

    required property TrainingRangesLargeCubit cubit

    CustomLoadingIndicator {
        anchors.centerIn: parent
        visible: root.cubit.kind === "loading"
    }

    Flickable {
        id: scroll
        anchors.fill: parent
        visible: root.cubit.kind === "ready"
        contentHeight: content.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: content
            width: scroll.width

            Item { width: 1; height: 16 }

            LearningProgressCard {
                objectName: "progressCard"
                width: parent.width
                title: "Изучено"
                learned: root.cubit.completedRangesCount
                total: root.cubit.rangesCount
                unit: "блоков"
            }

            Item { width: 1; height: 16 }

            TrainingFilterChips {
                objectName: "filterChips"
                width: parent.width
                filter: root.cubit.filter
                allCount: root.cubit.rangesCount
                completedCount: root.cubit.completedRangesCount
                notCompletedCount: root.cubit.rangesCount - root.cubit.completedRangesCount
                onChanged: value => root.cubit.onFilterSelected(value)
            }

            Item { width: 1; height: 16 }

            BlockGrid {
                objectName: "blockGrid"
                // Room for the badges that stand out of the cards at the right edge.
                width: parent.width - 6
                height: implicitHeight
                viewTop: scroll.contentY - y
                viewHeight: scroll.height
                items: root.cubit.shownCells
                onRangeClicked: index => root.cubit.onRangeClick(index)
            }

            Item { width: 1; height: 16 }
        }
    }
}
