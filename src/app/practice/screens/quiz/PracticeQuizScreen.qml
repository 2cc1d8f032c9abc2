pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Kit
import Tavrimo.Practice

// The practice quiz screen ("/practice/quiz"): the question numbers above one page per question,
// each the view of its question's kind. The cross and Escape ask before leaving; the arrows and
// Page Up/Down move between questions, whatever has the keyboard. Opened for a test without
// questions, it says so and leaves by the back arrow, its button or Escape.
NativeScaffold {
    id: root

    required property PracticeQuizPage page
    // Set while the screen itself moves the pager, so the move is not taken for the user's.
    property bool selfMove: false

    title: "Тестирование"
    // Without questions the scaffold's own back arrow leaves: there is no quiz to lose.
    leading: root.page.withoutQuestions ? null : closeButton
    focus: true

    EnclosingRoute {
        id: enclosingRoute
    }

    Keys.onPressed: event => {
        const step = event.key === Qt.Key_Left || event.key === Qt.Key_PageUp ? -1
                   : event.key === Qt.Key_Right || event.key === Qt.Key_PageDown ? 1 : 0
        if (step === 0 || root.page.currentIndex < 0)
            return
        event.accepted = true
        const target = root.page.currentIndex + step
        if (target < 0 || target >= questionPager.count)
            return
        keyboard.keyboardTurn = true
        root.page.select(target)
    }

    Component {
        id: closeButton
        BarIconButton {
            objectName: "closeButton"
            iconSource: "qrc:/assets/icons/close.svg"
            iconColor: ThemeAccessor.colors.text.onPrimary
            accessibleName: "Закрыть"
            onClicked: root.page.closePage()
        }
    }

    // The pager follows the current question unless the user is swiping it.
    function follow() {
        const target = page ? page.currentPage : -1
        if (target < 0 || questionPager.currentIndex === target || questionPager.moving)
            return
        selfMove = true
        questionPager.currentIndex = target
        selfMove = false
    }

    Connections {
        target: root.page
        function onChanged() { Qt.callLater(root.follow) } /* the lint takes Qt.callLater for a property */ // qmllint disable type
    }

    Column {
        objectName: "withoutQuestions"
        visible: root.page.withoutQuestions
        x: 24
        width: parent.width - 48
        y: Math.max(0, (parent.height - height) / 2)
        spacing: 32

        Illustration {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "illustration_oops"
        }

        TvText {
            objectName: "withoutQuestionsText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "В этом тесте пока нет вопросов"
            textStyle: ThemeAccessor.newTextStyles.heading.heading5
        }

        TvButton {
            objectName: "leaveWithoutQuestions"
            anchors.horizontalCenter: parent.horizontalCenter
            title: "Назад"
            onClicked: enclosingRoute.goBack()
        }
    }

    // The page in view takes the keyboard after a turn from it, or when it was on the page that left.
    ShownPageKeyboard {
        id: keyboard
        pager: questionPager
        shownPage: questionPager.currentIndex
    }

    PracticeQuizQuestionNumbersRow {
        objectName: "numbersRow"
        visible: !root.page.withoutQuestions
        y: 10
        width: parent.width
        height: implicitHeight
        page: root.page
    }

    ListView {
        id: questionPager
        objectName: "pager"
        visible: !root.page.withoutQuestions
        y: 68
        width: parent.width
        height: parent.height - y
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: 250
        // The range needs the list's own invisible highlight, which would otherwise grow to a page's height at
        // 400 px a second after the screen opens: seconds in which the whole window is drawn again every frame.
        highlightResizeDuration: 0
        boundsBehavior: Flickable.StopAtBounds
        interactive: !root.selfMove
        // The keyboard reaches only the page in view; the screen takes the arrows.
        keyNavigationEnabled: false
        clip: true
        // Pages as wide as a pager not yet laid out would fill nothing, and the list would make every one of them.
        model: width > 0 && root.page ? root.page.pages : null
        onCountChanged: Qt.callLater(root.follow) /* the lint takes Qt.callLater for a property */ // qmllint disable type
        onMovementEnded: {
            if (currentIndex !== root.page.currentIndex)
                root.page.select(currentIndex)
            root.follow()
        }
        Component.onCompleted: Qt.callLater(root.follow) /* the lint takes Qt.callLater for a property */ // qmllint disable type

        delegate: Item {
            id: pageItem
            required property int index
            required property url view
            required property var properties

            width: questionPager.width
            height: questionPager.height
            enabled: index === keyboard.livePage

            Loader {
                id: loader
                anchors.fill: parent
                source: pageItem.view
            }

            Binding {
                target: loader.item
                property: "viewState"
                value: pageItem.properties
                when: loader.item !== null
            }

            Binding {
                target: loader.item
                property: "page"
                value: root.page
                when: loader.item !== null
            }

            Binding {
                target: loader.item
                property: "pageIndex"
                value: pageItem.index
                when: loader.item !== null
            }
        }
    }
}
