import QtQuick
import Tavrimo

// The favourites page of the tests tab on large layouts: learning progress and the cards, with
// the sidebar that starts a favourites quiz.
Item {
    id: root

    required property FavoritesLargeCubit cubit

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
            width: parent.width - sidebar.width - 16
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

                LearningProgressCard {
                    width: parent.width
                    title: "Изучено"
                    unit: "вопросов"
                    learned: root.cubit.completedQuestionsCount // qmllint disable unqualified
                    total: root.cubit.totalQuestionsCount // qmllint disable unqualified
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

        FavoritesSidebar {
            id: sidebar
            objectName: "sidebar"
            x: parent.width - width
            y: 16
            width: 380
            height: Math.min(implicitHeight, parent.height - 32)
            cubit: root.cubit
        }
    }
}
