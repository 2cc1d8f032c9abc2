pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Courses
import Tavrimo.Kit

// The favourites page of the tests tab on small layouts: progress, the cards and a button that
// starts a favourites quiz (the quiz asks for the number of questions).
Item {
    id: root

    required property FavoritesCubit cubit

    FavoritesEmptyView {
        anchors.fill: parent
        visible: root.cubit.kind === "empty"
    }

    Item {
        anchors.fill: parent
        visible: root.cubit.kind === "ready"

        QuestionCardList {
            id: list
            objectName: "questionsList"
            anchors.fill: parent
            model: root.cubit.cells
            onFavoriteTapped: row => root.cubit.onFavoriteTap(row)
            onImageOpened: url => root.cubit.openImage(url)
            header: ends.headerSlot
            footer: ends.footerSlot
        }

        ListViewEnds {
            id: ends
            // Room for the start button over the last card.
            footerHeight: 70
            header: SliverProgressWidget {
                width: list.width
                label: "Изучено " + root.cubit.completedQuestionsCount + " из " + root.cubit.totalQuestionsCount
                       + " вопросов"
                progress: root.cubit.totalQuestionsCount > 0
                          ? root.cubit.completedQuestionsCount / root.cubit.totalQuestionsCount : 0
            }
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
                color: ThemeAccessor.colors.text.onPrimary
            }

            ClickHandler {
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
