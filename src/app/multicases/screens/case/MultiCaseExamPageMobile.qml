pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Cases
import Tavrimo.Kit

// The small exam: one page that scrolls, with the condition card, the progress line and the question
// cards below it, each card as tall as what remains of the screen.
NativeScaffold {
    id: root

    required property MultiCaseExamCubit cubit

    titleView: Component {
        Item {}
    }
    action: Component {
        FavoriteStar {
            objectName: "favoriteStar"
            isFavorite: root.cubit.isFavorite
            onClicked: root.cubit.toggleFavorite()
        }
    }

    Flickable {
        id: page
        objectName: "pageScroller"
        anchors.fill: parent
        contentWidth: width
        contentHeight: body.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        // Moving between cards brings the progress line to the top.
        NumberAnimation {
            id: toProgress
            target: page
            property: "contentY"
            to: Math.min(conditionHolder.height, Math.max(0, page.contentHeight - page.height))
            duration: 300
            easing.type: Easing.InOutQuad
        }

        Connections {
            target: root.cubit
            function onShownIndexChanged() {
                toProgress.restart()
            }
        }

        Column {
            id: body
            width: page.width

            Item {
                id: conditionHolder
                width: parent.width
                height: condition.height + 24

                MultiCaseDescriptionWidget {
                    id: condition
                    x: 16
                    y: 12
                    width: parent.width - 32
                    number: root.cubit.number
                    sections: root.cubit.sections
                    onImageOpened: (source, heroTag) => root.cubit.openImage(source, heroTag)
                }
            }

            ExamProgressWidget {
                id: progress
                objectName: "examProgress"
                width: parent.width
                answered: root.cubit.answeredCount
                total: root.cubit.total
            }

            // At least as tall as what the page shows below the progress line, so moving between
            // cards keeps that line at the top.
            ExamCards {
                x: 12
                width: parent.width - 24
                height: Math.max(implicitHeight, page.height - progress.height)
                cubit: root.cubit
                fitContent: true
            }
        }
    }
}
