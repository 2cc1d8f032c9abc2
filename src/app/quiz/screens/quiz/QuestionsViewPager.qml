pragma ComponentBehavior: Bound
import QtQuick
import Tavrimo.Kit
import Tavrimo.Quiz

// The horizontal pager of the regular, exam and full-mock-exam layouts: one page per question.
// A page the user brings into view becomes the current question; a current question changed
// elsewhere scrolls the pager to it, unless the user is dragging.
ListView {
    id: root
    objectName: "questionsPager"

    required property QuestionsPagerCubit cubit
    // Made under the answers of each page from its question; it reads `question`.
    property Component trailingComponent

    // Set while the pager scrolls to the current question by itself.
    property bool animating: false
    // The page whose larger part is in view; -1 while the pager shows none. Found among the laid-out pages:
    // a resize keeps the page in view where it was, so pages no longer sit at multiples of the width.
    property int page: -1

    function updatePage() {
        page = width > 0 && count > 0 ? indexAt(contentX + width / 2, height / 2) : -1
    }

    // Whether that page fills the pager.
    function restsOn(index) {
        const item = itemAtIndex(index)
        return item !== null && item.x === contentX && item.width === width
    }

    function follow() {
        const target = cubit.currentIndex
        if (target < 0 || target >= count || restsOn(target) || moving || animating)
            return
        animating = true
        afterFrame.restart()
    }

    function scrollToCurrent() {
        const target = cubit.currentIndex
        if (width <= 0 || target < 0 || target >= count) {
            animating = false
            return
        }
        // Pages are as wide as the pager and lie side by side: the target lies that many widths from the page
        // in view. A page further than the next one slides in from its neighbour: the pages between are not made.
        const shown = itemAtIndex(page)
        if (!shown) {
            positionViewAtIndex(target, ListView.Beginning)
            animating = false
            return
        }
        const to = shown.x + (target - page) * width
        const from = Math.abs(target - page) > 1 ? to - Math.sign(target - page) * width : contentX
        contentX = from
        pageAnimation.from = from
        pageAnimation.to = to
        pageAnimation.restart()
    }

    // After a resize the current question is put back at once, even halfway through an animation.
    function settleAfterResize() {
        pageAnimation.stop()
        animating = false
        const target = cubit.currentIndex
        // The pages take the new width first.
        forceLayout()
        if (width > 0 && target >= 0 && target < count && !moving)
            positionViewAtIndex(target, ListView.Beginning)
        updatePage()
    }

    orientation: ListView.Horizontal
    snapMode: ListView.SnapOneItem
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.HorizontalFlick
    highlightRangeMode: ListView.NoHighlightRange
    interactive: !animating
    clip: true
    cacheBuffer: 0
    // Pages as wide as a pager not yet laid out would fill nothing, and the list would make every one of them.
    model: width > 0 ? cubit.pages : null
    // The keyboard reaches only the page in view.
    keyNavigationEnabled: false

    // Left and right turn to the pages a swipe could reach; the page that holds the pager calls this
    // whatever has the keyboard in it.
    function turnPage(step) {
        const target = page + step
        if (!interactive || target < 0 || target >= count)
            return
        keyboard.keyboardTurn = true
        cubit.selectQuestion(target)
    }

    // The page in view takes the keyboard after a turn from it, or when it was on the page that left.
    // The page answers no key; Tab goes on to its controls, and the quiz page takes the arrows.
    ShownPageKeyboard {
        id: keyboard
        pager: root
        shownPage: root.page
    }

    onContentXChanged: updatePage()
    onContentWidthChanged: updatePage()
    onOriginXChanged: updatePage()
    onWidthChanged: afterResize.restart()
    onHeightChanged: updatePage()

    // Only the user's drag selects: positioning after a resize or an animation does not.
    onPageChanged: {
        if (moving && !animating && page >= 0 && page !== cubit.currentIndex)
            cubit.selectQuestion(page)
    }
    onMovementEnded: follow()
    Component.onCompleted: follow()

    // A new current question, or new pages to reach it on, may need the pager to move.
    readonly property int currentQuestion: cubit.currentIndex
    onCurrentQuestionChanged: follow()
    onCountChanged: {
        updatePage()
        follow()
    }

    // Once every page has taken the new width; a live resize puts the question back once per turn.
    Timer {
        id: afterResize
        interval: 0
        onTriggered: root.settleAfterResize()
    }

    // Lets the new pages be laid out before scrolling to the current one.
    Timer {
        id: afterFrame
        interval: 0
        onTriggered: root.scrollToCurrent()
    }

    // A page made between frames (the pager of a layout just switched to is) arrives after the list's
    // own layout and moves nothing: without another look the page in view would stay unknown, and
    // take no input.
    Timer {
        id: afterPageMade
        interval: 0
        onTriggered: {
            root.updatePage()
            root.follow()
        }
    }

    NumberAnimation {
        id: pageAnimation
        target: root
        property: "contentX"
        duration: 250
        easing.type: Easing.InOutQuad
        onFinished: {
            root.animating = false
            // The question may have changed meanwhile.
            root.follow()
        }
    }

    delegate: QuestionView {
        id: pageView
        // `question` is the model's role, a required property of the view.
        required property int index

        objectName: "questionPage" + index
        Component.onCompleted: afterPageMade.restart()
        width: root.width
        height: root.height
        enabled: index === keyboard.livePage
        tapEnabled: root.cubit.isTapToNextEnabled
        trailing: root.trailingComponent
        onTapped: root.cubit.goToActualQuestion()
        onImageOpened: url => root.cubit.openImage(url)
        onAnswered: answerId => root.cubit.answerQuestion(pageView.index, answerId)
    }
}
