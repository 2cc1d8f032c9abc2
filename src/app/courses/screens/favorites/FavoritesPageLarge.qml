pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Courses
import Tavrimo.Kit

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
        visible: root.cubit.kind === "empty"
    }

    Item {
        anchors.fill: parent
        visible: root.cubit.kind === "ready"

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
            header: ends.headerSlot
            footer: ends.footerSlot

            // Whether the list shows its top. The view keeps its cards in place when the header above them
            // grows (the sidebar's count shortcuts come with the data), which would push the header's top out
            // of sight; a list at its top stays there instead.
            property bool atTop: true
            onContentYChanged: atTop = contentY <= originY + 0.5
        }

        // Puts the list back at its top once the view has placed the grown header.
        Timer {
            id: keepTop
            interval: 0
            onTriggered: list.contentY = list.originY
        }

        ListViewEnds {
            id: ends
            footerHeight: 24
            header: Column {
                width: list.width - 16
                topPadding: 16
                bottomPadding: 16
                spacing: 16
                // Runs before the view learns the new height, while the list still knows where it was.
                onHeightChanged: {
                    if (list.atTop)
                        keepTop.restart()
                }

                LearningProgressCard {
                    objectName: "learnedCard"
                    width: parent.width
                    title: "Изучено"
                    unit: "вопросов"
                    learned: root.cubit.completedQuestionsCount
                    total: root.cubit.totalQuestionsCount
                }

                BoundLoader {
                    width: parent.width
                    active: !root.sidebarBeside
                    visible: active
                    sourceComponent: sidebarComponent
                }
            }
        }

        LargeScrollbar {
            x: list.width - width
            height: list.height
            flickable: list
            visible: list.contentHeight > list.height
        }

        BoundLoader {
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
            cubit: root.cubit
        }
    }
}
