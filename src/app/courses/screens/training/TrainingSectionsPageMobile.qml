pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Courses
import Tavrimo.Kit

// The themes of the small layout: the progress line and a card per theme.
Item {
    id: root

    required property TrainingSectionsCubit cubit

    EmptySectionsWidget {
        anchors.fill: parent
        visible: root.cubit.kind === "empty"
        courseName: root.cubit.courseName
    }

    ListView {
        id: list
        anchors.fill: parent
        visible: root.cubit.kind === "data"
        model: root.cubit.cells
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        // No current item: its invisible highlight would follow the first row's first layout, drawing frames.
        currentIndex: -1
        keyNavigationEnabled: false

        header: ends.headerSlot
        footer: ends.footerSlot

        delegate: Item {
            id: row
            required property var modelData
            required property int index
            width: list.width
            height: cell.implicitHeight + 8

            TrainingSectionsCell {
                id: cell
                objectName: "section_" + row.index
                x: 16
                y: 4
                width: row.width - 32
                height: implicitHeight
                name: row.modelData.name
                subname: row.modelData.subname
                totalQuestionsCount: row.modelData.totalQuestionsCount
                favoriteQuestionsCount: row.modelData.favoriteQuestionsCount
                isCompleted: row.modelData.isCompleted
                onTapped: root.cubit.onSectionTap(row.index)
            }
        }
    }

    ListViewEnds {
        id: ends
        footerHeight: 4
        header: SliverProgressWidget {
            objectName: "progress"
            width: list.width
            label: "Изучено " + root.cubit.completedSectionsCount + " из "
                   + root.cubit.totalSectionsCount + " тем"
            progress: root.cubit.totalSectionsCount > 0
                      ? root.cubit.completedSectionsCount / root.cubit.totalSectionsCount : 0
        }
    }
}
