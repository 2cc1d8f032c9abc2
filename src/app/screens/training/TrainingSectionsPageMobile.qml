import QtQuick
import Tavrimo

// The themes of the small layout: the progress line and a card per theme. Not a bound file: the
// list builds its header in a context of its own, which a bound component refuses.
Item {
    id: root

    required property TrainingSectionsCubit cubit

    EmptySectionsWidget {
        anchors.fill: parent
        visible: root.cubit.kind === "empty" // qmllint disable type
        courseName: root.cubit.courseName
    }

    ListView {
        id: list
        anchors.fill: parent
        visible: root.cubit.kind === "data" // qmllint disable type
        model: root.cubit.cells
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        keyNavigationEnabled: false

        header: SliverProgressWidget {
            objectName: "progress"
            width: list.width // qmllint disable unqualified
            label: "Изучено " + root.cubit.completedSectionsCount + " из " // qmllint disable unqualified
                   + root.cubit.totalSectionsCount + " тем" // qmllint disable unqualified
            progress: root.cubit.totalSectionsCount > 0 // qmllint disable unqualified
                      ? root.cubit.completedSectionsCount / root.cubit.totalSectionsCount : 0
        }
        footer: Item { width: 1; height: 4 }

        delegate: Item {
            id: row
            required property var modelData
            required property int index
            width: list.width // qmllint disable unqualified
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
                onTapped: root.cubit.onSectionTap(row.index) // qmllint disable unqualified
            }
        }
    }
}
