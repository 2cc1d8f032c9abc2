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

    // The grid builds only the rows in sight; the card and the filter scroll with it as its header.
    // This file is not bound: the grid builds its header in a context of its own, which a bound
    // component refuses.
    SliverEqualHeightGrid {
        id: grid
        objectName: "sectionsGrid"
        anchors.fill: parent
        visible: root.cubit.kind === "ready" // qmllint disable type
        clip: true
        items: root.cubit.cells
        crossAxisCount: 2
        crossAxisSpacing: 12
        mainAxisSpacing: 12

        header: Column {
            width: grid.width // qmllint disable unqualified

            Item { width: 1; height: 12 }

            LearningProgressCard {
                objectName: "progressCard"
                width: parent.width
                title: "Изучено"
                learned: root.cubit.completedSectionsCount // qmllint disable unqualified
                total: root.cubit.totalSectionsCount // qmllint disable unqualified
                unit: "тем"
            }

            Item { width: 1; height: 16 }

            TrainingFilterChips {
                objectName: "filterChips"
                width: parent.width
                filter: root.cubit.filter // qmllint disable unqualified
                allCount: root.cubit.totalSectionsCount // qmllint disable unqualified
                completedCount: root.cubit.completedSectionsCount // qmllint disable unqualified
                notCompletedCount: root.cubit.totalSectionsCount - root.cubit.completedSectionsCount // qmllint disable unqualified
                onChanged: value => root.cubit.onFilterChanged(value) // qmllint disable unqualified
            }

            Item { width: 1; height: 12 }
        }
        footer: Item { width: 1; height: 12 }

        itemDelegate: SectionCardDesktop {
            required property var modelData
            objectName: "sectionCard_" + modelData.index
            name: modelData.name
            subname: modelData.subname
            totalQuestionsCount: modelData.totalQuestionsCount
            favoriteQuestionsCount: modelData.favoriteQuestionsCount
            isCompleted: modelData.isCompleted
            onTapped: root.cubit.onSectionTap(modelData.index) // qmllint disable unqualified
        }
    }
}
