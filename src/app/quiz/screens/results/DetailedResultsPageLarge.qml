import QtQuick
import QtQuick.Window
import Tavrimo.Kit
import Tavrimo.Quiz

// The large detailed results: filter chips over the question cards, and the question grid that
// scrolls to a question. Only the cards in view and a little beyond are made. Not bound: the grid's Loader
// builds the buttons given to it in a context of its own, which a bound component refuses.
LargeLayoutScaffold {
    id: root

    required property DetailedResultsCubit cubit
    // 0 all questions, 1 mistakes.
    property int filter: 0
    readonly property var activeList: (filter === 0 ? cubit?.all : cubit?.mistakes) ?? []
    // What had the keyboard before what has it now.
    property Item focusedBefore: null

    // Another filter's list is shown from its start.
    function showFilter(index) {
        if (filter === index)
            return
        filter = index
        scrollAnimation.stop()
        list.positionViewAtBeginning()
    }

    // Brings the card at `position` in `all` to the top, gliding there from a card in view or near it. A card
    // not made yet is far: the list is placed at it at once, which makes it and the cards around it. The glide
    // follows the card, which moves while the cards above it take their heights.
    function scrollToQuestion(position) {
        showFilter(0)
        scrollAnimation.stop()
        if (!list.itemAtIndex(position))
            list.positionViewAtIndex(position, ListView.Beginning)
        list.glideFrom = list.contentY
        list.glideTarget = position
        list.glide = 0
        scrollAnimation.restart()
    }

    // The keyboard goes through the cards in the questions' order, though the cards under the list lie in the
    // order they were made.
    // The star of the card at `index`, its card made at once when it is not yet.
    function starAt(index) {
        if (!list.itemAtIndex(index))
            list.positionViewAtIndex(index, ListView.Contain)
        return list.itemAtIndex(index).nextItemInFocusChain(true)
    }

    // Tab or Shift+Tab on the card at `index`: the next or previous card's star; past the list's ends, what
    // comes after or before the list.
    function tabOn(index, forward) {
        const reason = forward ? Qt.TabFocusReason : Qt.BacktabFocusReason
        const next = index + (forward ? 1 : -1)
        if (next >= 0 && next < list.count) {
            starAt(next).forceActiveFocus(reason)
            return
        }
        let beyond = list.itemAtIndex(index).nextItemInFocusChain(forward)
        for (let step = 0; beyond && ItemTree.holds(list.contentItem, beyond) && step < 1000; ++step)
            beyond = beyond.nextItemInFocusChain(forward)
        beyond?.forceActiveFocus(reason)
    }

    // The card at the top of the view, or at its bottom; -1 for none.
    function cardInView(atTop) {
        const edge = list.contentY + (atTop ? 0 : list.height - 1)
        const index = list.indexAt(0, edge)
        return index >= 0 ? index : list.indexAt(0, edge + (atTop ? list.spacing : -list.spacing))
    }

    // The keyboard coming into the list from the chips goes to the first card in view, from below it to the
    // last one in view, wherever the focus chain brought it.
    Connections {
        target: root.Window.window

        function onActiveFocusItemChanged() {
            const focused = root.Window.activeFocusItem
            const before = root.focusedBefore
            root.focusedBefore = focused
            if (!focused || !before || !ItemTree.holds(list.contentItem, focused)
                    || ItemTree.holds(list.contentItem, before))
                return
            const entry = root.cardInView(ItemTree.holds(chips, before))
            // Once the move that brought the keyboard here is over: a move within it would be undone.
            if (entry >= 0 && !ItemTree.holds(list.itemAtIndex(entry), focused))
                Qt.callLater(() => root.starAt(entry).forceActiveFocus(Qt.TabFocusReason))
        }
    }

    title: "Просмотр экзамена"
    leading: Component {
        BarIconButton {
            objectName: "closeBarButton"
            iconSource: "qrc:/assets/icons/close.svg"
            iconColor: ThemeAccessor.colors.text.onPrimary
            accessibleName: "Закрыть"
            onClicked: root.cubit.onClosePage() /* this file is not bound */ // qmllint disable unqualified
        }
    }

    Item {
        anchors.fill: parent
        anchors.topMargin: root.bodyTopPadding
        anchors.leftMargin: root.bodyLeftPadding
        anchors.rightMargin: root.bodyRightPadding

        Item {
            id: left
            width: parent.width - panel.width - 24
            height: parent.height

            TvFilterChipsBar {
                id: chips
                objectName: "filterChips"
                y: 24
                width: parent.width
                items: [{label: "Все", count: root.cubit?.all.length ?? 0},
                        {label: "Ошибки", count: root.cubit?.mistakes.length ?? 0}]
                selectedIndex: root.filter
                onSelected: index => root.showFilter(index)
            }

            EmptyMistakes {
                y: chips.y + chips.height + 24
                width: parent.width
                height: parent.height - y
                visible: root.activeList.length === 0
            }

            ListView {
                id: list
                objectName: "questionsList"
                y: chips.y + chips.height + 24
                width: parent.width
                height: parent.height - y
                visible: root.activeList.length > 0
                spacing: 16
                bottomMargin: 24
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                // No current card: the list would keep one made wherever it scrolls.
                currentIndex: -1
                // Arrows are left to the focused control, as in the rest of the page.
                keyNavigationEnabled: false
                // A jump far down the list takes the cards it leaves for the ones it comes to.
                reuseItems: true
                // A change of one entry (a star) changes its own card; the others and the scroll stay.
                model: ItemsModel {
                    list: root.activeList
                }

                // The glide to a card: from `glideFrom` to the top of the card at `glideTarget`, `glide` of the
                // way. The card is looked up at each step.
                property real glideFrom: 0
                property int glideTarget: -1
                property real glide: 0

                onGlideChanged: {
                    const card = itemAtIndex(glideTarget)
                    if (!card)
                        return
                    // The last card, once made, tells how far the list goes: the extent is a guess before.
                    const last = itemAtIndex(count - 1)
                    const end = last ? Math.max(originY, Math.min(card.y, last.y + last.height + bottomMargin - height))
                                     : card.y
                    contentY = glideFrom + (end - glideFrom) * glide
                }

                NumberAnimation {
                    id: scrollAnimation
                    target: list
                    property: "glide"
                    to: 1
                    duration: 300
                    easing.type: Easing.OutCubic
                }

                delegate: DetailedResultQuestion {
                    id: card

                    required property var modelData
                    required property int index

                    asksWhereTabGoes: true
                    onTabRequested: forward => root.tabOn(card.index, forward)
                    // A pooled card keeps its last question: hidden, nothing finds it and Tab passes it by.
                    ListView.onPooled: card.visible = false
                    ListView.onReused: card.visible = true

                    objectName: "question_" + modelData.position
                    width: ListView.view.width - 16
                    question: modelData
                    onFavoriteTapped: root.cubit.toggleFavorite(modelData.position) /* this file is not bound */ // qmllint disable unqualified
                }
            }

            LargeScrollbar {
                flickable: list
                visible: list.visible && list.contentHeight > list.height
            }
        }

        QuestionNumbersGridView {
            id: panel
            objectName: "questionGrid"
            anchors.right: parent.right
            y: 24
            width: 380
            height: parent.height - 48
            cells: root.cubit?.cells ?? null
            hint: "Нажмите на номер, чтобы перейти к вопросу."
            onCellTapped: position => root.scrollToQuestion(position)
            /* qmllint disable unqualified */ // the grid builds the buttons outside this file's context
            buttons: Component {
                Column {
                    spacing: 12

                    TvButton {
                        objectName: "correctionWorkButton"
                        width: parent.width
                        minWidth: 0
                        visible: root.cubit?.offersCorrectionWork ?? false
                        title: "Работа над ошибками"
                        onClicked: root.cubit.onStartCorrectionWork()
                    }

                    TvButton {
                        objectName: "closeButton"
                        width: parent.width
                        minWidth: 0
                        bordered: true
                        title: "Закрыть"
                        onClicked: root.cubit.onClosePage()
                    }
                }
            }
            // qmllint enable unqualified
        }
    }
}
