pragma ComponentBehavior: Bound
import QtQuick
import Tavrimo

// The themes of the large layout: the progress card, the completed-state filter and two columns of cards.
Item {
    id: root

    required property TrainingSectionsLargeCubit cubit

    EmptySectionsWidget {
        anchors.fill: parent
        visible: root.cubit.kind === "empty" // qmllint disable type
        courseName: root.cubit.courseName
    }

    // The grid is as tall as its rows and scrolls with the card and the filter above it: a
    // header of the grid's own view would not be built from this bound file.
    Flickable {
        id: scroll
        anchors.fill: parent
        visible: root.cubit.kind === "ready" // qmllint disable type
        contentHeight: content.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: content
            width: scroll.width

            Item { width: 1; height: 12 }

            LearningProgressCard {
                objectName: "progressCard"
                width: parent.width
                title: "Изучено"
                learned: root.cubit.completedSectionsCount
                total: root.cubit.totalSectionsCount
                unit: "тем"
            }

            Item { width: 1; height: 16 }

            TrainingFilterChips {
                objectName: "filterChips"
                width: parent.width
                filter: root.cubit.filter
                allCount: root.cubit.totalSectionsCount
                completedCount: root.cubit.completedSectionsCount
                notCompletedCount: root.cubit.totalSectionsCount - root.cubit.completedSectionsCount
                onChanged: value => root.cubit.onFilterChanged(value)
            }

            Item { width: 1; height: 12 }

            SliverEqualHeightGrid {
                objectName: "sectionsGrid"
                width: parent.width
                height: contentHeight
                interactive: false
                items: root.cubit.cells
                crossAxisCount: 2
                crossAxisSpacing: 12
                mainAxisSpacing: 12

                itemDelegate: SectionCardDesktop {
                    required property var modelData
                    objectName: "sectionCard_" + modelData.index
                    name: modelData.name
                    subname: modelData.subname
                    totalQuestionsCount: modelData.totalQuestionsCount
                    favoriteQuestionsCount: modelData.favoriteQuestionsCount
                    isCompleted: modelData.isCompleted
                    onTapped: root.cubit.onSectionTap(modelData.index)
                }
            }

            Item { width: 1; height: 12 }
        }
    }
}
