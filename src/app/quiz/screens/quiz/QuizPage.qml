pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Kit
import Tavrimo.Quiz

// The quiz screen ("/quiz"): the running quiz in the layout of its type, under the small app bar
// or the large header. Closing asks for the exit confirmation.
Item {
    id: root

    required property QuizPageHolders holders
    readonly property QuizCubit cubit: holders.quiz
    readonly property bool large: Adaptive.isLargeScreen
    // The questions are on screen: the pages under the quiz are made after it (read by the navigator).
    property bool contentShown: false
    // The question pager of the paged layouts; none in the others.
    property QuestionsViewPager pager: null

    // Sprint, marathon and non-stop show one question at a time.
    readonly property bool showsOneQuestion: cubit.uiType === "infinityQuiz" || cubit.uiType === "nonStopQuiz"

    // Right goes on as a swipe would: to the next page, or past the answered single question.
    function goOn() {
        if (root.pager)
            root.pager.turnPage(1)
        else
            moveOnFromSingleQuestion()
    }

    // What a click on the answered single question does.
    function moveOnFromSingleQuestion() {
        if (root.showsOneQuestion && root.holders.singleQuestion.isAnswered)
            root.holders.singleQuestion.goToActualQuestion()
    }

    // The page holds the keyboard when no control has it (after a click), so the arrows turn the
    // pages whatever was clicked last, and Enter or Space goes on from an answered single question.
    focus: true
    Keys.onLeftPressed: root.pager?.turnPage(-1)
    Keys.onRightPressed: root.goOn()
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            event.accepted = true
            if (!event.isAutoRepeat)
                root.moveOnFromSingleQuestion()
        }
    }

    Component {
        id: closeButton
        BarIconButton {
            objectName: "closeButton"
            iconSource: "qrc:/assets/icons/close.svg"
            iconColor: ThemeAccessor.colors.text.onPrimary
            accessibleName: "Закрыть"
            onClicked: root.cubit.onClosePage()
        }
    }

    Component {
        id: starButton
        QuizStarButton {
            cubit: root.cubit
        }
    }

    Component {
        id: timerInline
        TextTimerInlineWidget {
            cubit: root.holders.timer
        }
    }

    // The large header's right side: the pack's name, then the timer or the star by layout.
    Component {
        id: largeAction
        Row {
            id: actionRow
            readonly property string uiType: root.cubit.uiType
            readonly property Component extra: uiType === "regular" ? null
                                             : uiType === "infinityQuiz" || uiType === "" ? starButton : timerInline
            spacing: 16

            TvText {
                objectName: "subtitle"
                anchors.verticalCenter: parent.verticalCenter
                visible: text !== ""
                color: ThemeAccessor.colors.text.onPrimary
                textStyle: ThemeAccessor.newTextStyles.nav.nav5
                text: root.cubit.subtitle
            }

            BoundLoader {
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: actionRow.extra
            }
        }
    }

    Component {
        id: bodyComponent
        Item {
            id: bodyRoot
            // The large header's room above the body and the scaffold's side margins.
            property real topInset: 0
            property real sideInset: 0
            readonly property string uiType: root.cubit.uiType
            readonly property bool paged: uiType === "regular" || uiType === "exam" || uiType === "realExam"

            Binding {
                target: root
                property: "contentShown"
                // The body that replaces this one (the layout's size changed) sets it anew.
                restoreMode: Binding.RestoreNone
                value: (pagedLoader.item as PagedQuizLayout)?.questionsShown || infinityLoader.item !== null
                       || nonStopLoader.item !== null
            }

            Binding {
                target: root
                property: "pager"
                restoreMode: Binding.RestoreNone
                value: (pagedLoader.item as PagedQuizLayout)?.pager ?? null
            }

            BoundLoader {
                id: pagedLoader
                anchors.fill: parent
                active: bodyRoot.paged
                sourceComponent: PagedQuizLayout {
                    holders: root.holders
                    uiType: bodyRoot.uiType
                    large: root.large
                    topInset: bodyRoot.topInset
                    sideInset: bodyRoot.sideInset
                }
            }

            IncrementalLoader {
                id: infinityLoader
                x: bodyRoot.sideInset
                y: bodyRoot.topInset
                width: parent.width - 2 * bodyRoot.sideInset
                height: parent.height - y
                active: bodyRoot.uiType === "infinityQuiz"
                sourceComponent: InfinityQuizContent {
                    holders: root.holders
                }
            }

            IncrementalLoader {
                id: nonStopLoader
                x: bodyRoot.sideInset
                y: bodyRoot.topInset
                width: parent.width - 2 * bodyRoot.sideInset
                height: parent.height - y
                active: bodyRoot.uiType === "nonStopQuiz"
                sourceComponent: NonStopQuizContent {
                    holders: root.holders
                }
            }
        }
    }

    BoundLoader {
        anchors.fill: parent
        active: !root.large
        sourceComponent: NativeScaffold {
            // A blank title keeps the bar and its close button before the quiz is known.
            title: root.cubit.title !== "" ? root.cubit.title : " "
            leading: closeButton
            action: starButton

            BoundLoader {
                anchors.fill: parent
                sourceComponent: bodyComponent
            }
        }
    }

    BoundLoader {
        anchors.fill: parent
        active: root.large
        sourceComponent: LargeLayoutScaffold {
            id: scaffold
            title: root.cubit.title !== "" ? root.cubit.title : " "
            leading: closeButton
            action: largeAction

            BoundLoader {
                anchors.fill: parent
                sourceComponent: bodyComponent
                onLoaded: {
                    item.topInset = Qt.binding(() => scaffold.bodyTopPadding + 8)
                    item.sideInset = Qt.binding(() => scaffold.bodyLeftPadding)
                }
            }
        }
    }
}
