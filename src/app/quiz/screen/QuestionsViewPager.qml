pragma ComponentBehavior: Bound
import QtQuick
import Tavrimo

// The horizontal pager of the regular, exam and full-mock-exam layouts: one page per question.
// A page the user brings into view becomes the current question; a current question changed
// elsewhere scrolls the pager to it, unless the user is dragging.
ListView {
    id: root

    required property QuestionsPagerCubit cubit
    // Made under the answers of each page from its question; it reads `question`.
    property Component trailingComponent

    // Set while the pager scrolls to the current question by itself.
    property bool animating: false
    // The page in view: the fractional page truncated; -1 while the pager has no size.
    readonly property int page: width > 0 ? Math.floor(contentX / width + 0.001) : -1

    function follow() {
        const target = cubit.currentIndex
        if (target < 0 || page === target || moving || animating)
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
        pageAnimation.to = target * width
        pageAnimation.restart()
    }

    orientation: ListView.Horizontal
    snapMode: ListView.SnapOneItem
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.HorizontalFlick
    highlightRangeMode: ListView.NoHighlightRange
    interactive: !animating
    clip: true
    cacheBuffer: 0
    model: cubit.pages
    // The keyboard reaches only the page in view.
    keyNavigationEnabled: false

    // Left and right turn to the pages a swipe could reach. The pager keeps the keyboard, so the
    // next press turns on and Tab goes into the new page.
    function turnPage(step) {
        const target = page + step
        if (!interactive || target < 0 || target >= count)
            return
        forceActiveFocus(Qt.OtherFocusReason)
        cubit.selectQuestion(target)
    }
    Keys.onLeftPressed: turnPage(-1)
    Keys.onRightPressed: turnPage(1)

    // Only the user's drag selects: positioning after a resize or an animation does not.
    onPageChanged: {
        if (moving && !animating && page >= 0)
            cubit.selectQuestion(page)
    }
    onWidthChanged: {
        if (cubit.currentIndex >= 0 && width > 0)
            contentX = cubit.currentIndex * width
    }
    Component.onCompleted: follow()

    // A new current question, or new pages to reach it on, may need the pager to move.
    readonly property int currentQuestion: cubit.currentIndex
    onCurrentQuestionChanged: follow()
    onCountChanged: follow()

    // Lets the new pages be laid out before scrolling to the current one.
    Timer {
        id: afterFrame
        interval: 0
        onTriggered: root.scrollToCurrent()
    }

    NumberAnimation {
        id: pageAnimation
        target: root
        property: "contentX"
        duration: 250
        easing.type: Easing.InOutQuad
        onFinished: root.animating = false
    }

    delegate: QuestionView {
        id: pageView
        // `question` is the model's role, a required property of the view.
        required property int index

        objectName: "questionPage" + index
        width: root.width
        height: root.height
        enabled: index === root.page
        tapEnabled: root.cubit.isTapToNextEnabled
        trailing: root.trailingComponent
        onTapped: root.cubit.goToActualQuestion()
        onImageOpened: url => root.cubit.openImage(url)
        onAnswered: answerId => root.cubit.answerQuestion(pageView.index, answerId)
    }
}
