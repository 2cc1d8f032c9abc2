import QtQuick
import Tavrimo

// The favourites page of the tests tab on large layouts: learning progress and the cards, with
// the sidebar that starts a favourites quiz. Where the sidebar would squeeze the cards, it gives
// way and goes under the learning progress, scrolling with the cards.
Item {
    id: root

    required property FavoritesLargeCubit cubit
    readonly property real sidebarWidth: 380
    // Narrower cards break their questions into a few words a line.
    readonly property real minListWidth: 400
    readonly property bool sidebarBeside: width - sidebarWidth - 16 >= minListWidth

    FavoritesEmptyView {
        anchors.fill: parent
        visible: root.cubit.kind === "empty" // qmllint disable type
    }

    Item {
        anchors.fill: parent
        visible: root.cubit.kind === "ready" // qmllint disable type

        QuestionCardList {
            id: list
            objectName: "questionsList"
            width: root.sidebarBeside ? parent.width - root.sidebarWidth - 16 : parent.width
            height: parent.height
            sideInset: 0
            cardSpacing: 16
            rightMargin: 16
            model: root.cubit.cells
            onFavoriteTapped: row => root.cubit.onFavoriteTap(row)
            onImageOpened: url => root.cubit.openImage(url)
            header: Column {
                width: list.width - 16 // qmllint disable unqualified
                topPadding: 16
                bottomPadding: 16
                spacing: 16

                LearningProgressCard {
                    width: parent.width
                    title: "Изучено"
                    unit: "вопросов"
                    learned: root.cubit.completedQuestionsCount // qmllint disable unqualified
                    total: root.cubit.totalQuestionsCount // qmllint disable unqualified
                }

                Loader {
                    width: parent.width
                    active: !root.sidebarBeside // qmllint disable unqualified
                    visible: active
                    sourceComponent: sidebarComponent // qmllint disable unqualified
                }
            }
            footer: Item { width: 1; height: 24 }
        }

        LargeScrollbar {
            x: list.width - width
            height: list.height
            flickable: list
            visible: list.contentHeight > list.height
        }

        Loader {
            x: parent.width - width
            y: 16
            width: root.sidebarWidth
            height: Math.min(implicitHeight, parent.height - 32)
            active: root.sidebarBeside
            sourceComponent: sidebarComponent
        }
    }

    Component {
        id: sidebarComponent
        FavoritesSidebar {
            objectName: "sidebar"
            cubit: root.cubit // qmllint disable unqualified
        }
    }
}
