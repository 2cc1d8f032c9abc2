pragma ComponentBehavior: Bound
import QtQuick
import Tavrimo.Courses
import Tavrimo.Kit

// The blocks of the small layout: the progress line and a grid of numbered circles.
Item {
    id: root

    required property TrainingRangesCubit cubit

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

            SliverProgressWidget {
                objectName: "progress"
                width: parent.width
                label: "Изучено " + root.cubit.completedRangesCount + " из " + root.cubit.rangesCount + " блоков"
                progress: root.cubit.rangesCount > 0 ? root.cubit.completedRangesCount / root.cubit.rangesCount : 0
            }

            FocusGrid {
                id: grid
                x: 8
                width: parent.width - 16
                height: circles.height
                columns: TrainingGrid.circleColumns(root.width)
                cells: repeater

                Grid {
                    id: circles
                    columns: grid.columns

                    Repeater {
                        id: repeater
                        model: root.cubit.cells

                        Item {
                            id: cell
                            required property var modelData
                            required property int index
                            readonly property bool hasFocus: circle.hasFocus
                            function takeFocus() { circle.takeFocus() }

                            width: grid.width / grid.columns
                            height: 4 + 70 + 8

                            TrainingRangesCell {
                                id: circle
                                objectName: "range_" + cell.index
                                y: 4
                                anchors.horizontalCenter: parent.horizontalCenter
                                start: cell.modelData.start
                                end: cell.modelData.end
                                isCompleted: cell.modelData.isCompleted
                                onTapped: root.cubit.onRangeClick(cell.index)
                            }
                        }
                    }
                }
            }

            Item { width: 1; height: 4 }
        }
    }
}
