import QtQuick
import Tavrimo

// The favourites page of the tests tab on small layouts: progress, the cards and a button that
// starts a favourites quiz (the quiz asks for the number of questions).
Item {
    id: root

    required property FavoritesCubit cubit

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
            anchors.fill: parent
            model: root.cubit.cells
            onFavoriteTapped: row => root.cubit.onFavoriteTap(row)
            onImageOpened: url => root.cubit.openImage(url)
            header: SliverProgressWidget {
                width: list.width // qmllint disable unqualified
                label: "Изучено " + root.cubit.completedQuestionsCount + " из " + root.cubit.totalQuestionsCount // qmllint disable unqualified
                       + " вопросов"
                progress: root.cubit.totalQuestionsCount > 0 // qmllint disable unqualified
                          ? root.cubit.completedQuestionsCount / root.cubit.totalQuestionsCount : 0
            }
            footer: Item { width: 1; height: 70 }
        }

        Rectangle {
            id: startButton
            objectName: "startButton"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 16
            width: 56
            height: 56
            radius: 28
            color: ThemeAccessor.colors.accent

            TintedIcon {
                anchors.centerIn: parent
                width: 24
                height: 24
                iconSource: "qrc:/assets/icons/edit.svg"
                color: "white"
            }

            TapHandler {
                onTapped: root.cubit.onStartFavoritesQuiz()
            }

            FocusRing {
                radius: 28
                accessibleName: "Решать избранное"
                onActivated: root.cubit.onStartFavoritesQuiz()
            }
        }
    }
}
