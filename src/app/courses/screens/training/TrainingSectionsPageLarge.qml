pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Courses
import Tavrimo.Kit

// The themes of the large layout: the progress card, the completed-state filter and two columns of cards.
Item {
    id: root

    required property TrainingSectionsLargeCubit cubit

    EmptySectionsWidget {
        anchors.fill: parent
        visible: root.cubit.kind === "empty"
        courseName: root.cubit.courseName
    }

    // The grid builds only the rows in sight; the card and the filter scroll with it as its header.
    SliverEqualHeightGrid {
        id: grid
        objectName: "sectionsGrid"
        anchors.fill: parent
        visible: root.cubit.kind === "ready"
        clip: true
        items: root.cubit.cells
        crossAxisCount: 2
        crossAxisSpacing: 12
        mainAxisSpacing: 12

        header: ends.headerSlot
        footer: ends.footerSlot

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

    ListViewEnds {
        id: ends
        footerHeight: 12
        header: Column {
            width: grid.width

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
        }
    }
}
