pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Cases
import Tavrimo.Kit

// The small exam's cards side by side, each as wide as the pager and scrolling by itself; the pager snaps card
// by card. The card in view follows the state holder, and a card swiped to becomes the shown one. Left and Right
// turn to the cards a swipe reaches; after "Далее" or the back arrow pressed by keys the card shown next takes
// the keyboard, as on large layouts.
Item {
    id: root

    required property MultiCaseExamCubit cubit
    // The page the pager lies in: an up or down drag on a card moves it first.
    required property Flickable page
    // Set by "Далее" or the back arrow pressed by keys, until the card shown next is in view.
    property bool keyboardFollows: false
    // A button is down on the cards.
    readonly property bool held: handOver.held

    // "Далее" or the back arrow asked for another card.
    signal moving()

    function follow() {
        const target = root.cubit.shownIndex
        if (target < 0 || target >= pager.count || pager.currentIndex === target || pager.moving)
            return
        pager.currentIndex = target
    }

    Keys.onPressed: event => {
        const step = event.key === Qt.Key_Left ? -1 : event.key === Qt.Key_Right ? 1 : 0
        if (step === 0 || (event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier)))
            return
        event.accepted = true
        const target = pager.currentIndex + step
        if (target < 0 || target >= pager.count)
            return
        keyboard.keyboardTurn = true
        root.cubit.show(target)
    }

    Connections {
        target: root.cubit
        function onShownIndexChanged() {
            root.follow()
        }
    }

    // Only the card in view takes input; it takes the keyboard after a turn by keys or when the keyboard was on
    // the card that left.
    ShownPageKeyboard {
        id: keyboard
        pager: pager
        shownPage: pager.currentIndex
        onLivePageChanged: {
            const card = root.keyboardFollows ? pager.itemAtIndex(livePage) as ExamQuestionCard : null
            root.keyboardFollows = false
            if (card)
                card.takeKeyboard()
        }
    }

    ListView {
        id: pager
        objectName: "cardsPager"
        anchors.fill: parent
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: 300
        // The range needs the list's own invisible highlight, which would otherwise grow at 400 px a second.
        highlightResizeDuration: 0
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.HorizontalFlick
        // The keyboard reaches only the card in view; this pager takes the arrows.
        keyNavigationEnabled: false
        clip: true
        // Cards as wide as a pager not yet laid out would fill nothing, and the list would make every one of them.
        model: width > 0 ? root.cubit.cards : null
        onCountChanged: Qt.callLater(root.follow) /* the lint takes Qt.callLater for a property */ // qmllint disable type
        onMovementStarted: root.keyboardFollows = false
        onMovementEnded: {
            if (currentIndex !== root.cubit.shownIndex)
                root.cubit.show(currentIndex)
            root.follow()
        }

        delegate: ExamCubitCard {
            objectName: "questionCard"
            width: pager.width
            height: pager.height
            sideInset: 16
            cubit: root.cubit
            interactive: !handOver.held
            enabled: index === keyboard.livePage
            onMoving: withKeyboard => {
                root.keyboardFollows = withKeyboard
                root.moving()
            }
        }
    }

    CardDragHandOver {
        id: handOver
        anchors.fill: parent
        page: root.page
        card: pager.currentItem as Flickable
    }
}
