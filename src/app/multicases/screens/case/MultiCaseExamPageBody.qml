import QtQuick
import Tavrimo.Cases
import Tavrimo.Kit

// The small exam's one page: the condition card, the progress line and the pager of question cards. At the
// page's end the progress line is at the top and the cards fill the rest. The keyboard reads the page like any
// long text; Tab into a card brings the cards into view.
ReadingScroll {
    id: root
    objectName: "pageScroller"

    required property MultiCaseExamCubit cubit
    // Where the progress line is at the top and the cards fill the rest: the page's end.
    readonly property real cardsShownAt: originY + Math.max(0, contentHeight - height)

    // Brings the progress line to the top, the cards below it.
    function showCards() {
        toCards.to = root.cardsShownAt
        toCards.restart()
    }

    contentHeight: body.height
    accessibleName: "Задача №" + root.cubit.number
    // A press on the cards leaves its drags to the cards' own hand-over.
    interactive: !pager.held

    // A press on the cards takes over from the move to them.
    onInteractiveChanged: {
        if (!interactive)
            toCards.stop()
    }

    readonly property Item focusedItem: Window.activeFocusItem
    onFocusedItemChanged: {
        if (ItemTree.holds(pager, focusedItem) && contentY !== cardsShownAt)
            showCards()
    }

    NumberAnimation {
        id: toCards
        target: root
        property: "contentY"
        duration: 300
        easing.type: Easing.InOutQuad
    }

    Column {
        id: body
        width: root.width

        Item {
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

        ExamCardsPager {
            id: pager
            width: parent.width
            height: Math.max(0, root.height - progress.height)
            cubit: root.cubit
            page: root
            onMoving: root.showCards()
        }
    }
}
