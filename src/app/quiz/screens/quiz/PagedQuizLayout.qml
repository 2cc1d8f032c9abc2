pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tavrimo.Kit
import Tavrimo.Quiz

// The regular, exam and full-mock-exam layouts: the question pager with the question numbers,
// the countdown in the exams and the back/next/finish buttons in the full mock exam. Small screens
// stack them; large ones put the number grid beside the pager and the buttons under each page.
Item {
    id: root

    required property QuizPageHolders holders
    // "regular", "exam" or "realExam"
    required property string uiType
    property bool large: false
    // The large header's room above the body and the scaffold's side margins.
    property real topInset: 0
    property real sideInset: 0

    // The pager of the shown layout, once made.
    readonly property QuestionsViewPager pager: (large ? largePager : smallPager).item as QuestionsViewPager
    // The pager and its first page are made.
    readonly property bool questionsShown: pager !== null
    readonly property bool isRealExam: uiType === "realExam"
    readonly property bool hasTimer: uiType !== "regular"

    Component.onCompleted: {
        // The hint: 0 "tap to the next question", 1 "swipe to the next question".
        holders.pager.start(!isRealExam, isRealExam, !isRealExam, isRealExam ? 1 : 0)
        holders.numbers.start(isRealExam, !isRealExam)
        if (hasTimer)
            holders.timer.start()
    }

    Component {
        id: hintLine
        Item {
            id: hintItem
            property var question
            readonly property string tooltip: question ? question.tooltip : ""
            implicitHeight: tooltip !== "" ? 12 + line.implicitHeight : 0
            QuestionTooltipView {
                id: line
                y: 12
                width: hintItem.width - 130
                visible: hintItem.tooltip !== ""
                tooltip: hintItem.tooltip
            }
        }
    }

    Component {
        id: largeButtons
        QuizBottomButtonsLarge {
            quizCubit: root.holders.quiz
            pagerCubit: root.holders.pager
        }
    }

    Component {
        id: largeRealExamButtons
        RealExamButtonsBarLarge {
            cubit: root.holders.realExam
            quizCubit: root.holders.quiz
        }
    }

    ColumnLayout {
        anchors.fill: parent
        visible: !root.large
        spacing: 0

        TextTimerWidget {
            Layout.fillWidth: true
            visible: root.hasTimer
            cubit: root.holders.timer
        }

        QuestionNumbersWidget {
            Layout.fillWidth: true
            cubit: root.holders.numbers
        }

        IncrementalLoader {
            id: smallPager
            Layout.fillWidth: true
            Layout.fillHeight: true
            active: !root.large
            // Sized from the start, so the pager makes its first page while it is itself being made.
            sourceComponent: QuestionsViewPager {
                width: smallPager.width
                height: smallPager.height
                cubit: root.holders.pager
                trailingComponent: hintLine
            }
        }

        BoundLoader {
            Layout.fillWidth: true
            active: root.isRealExam && !root.large
            visible: active
            sourceComponent: RealExamButtonsBar {
                cubit: root.holders.realExam
            }
        }
    }

    RowLayout {
        x: root.sideInset
        y: root.topInset + 8
        width: root.width - 2 * root.sideInset
        height: root.height - y
        visible: root.large
        spacing: 24

        IncrementalLoader {
            id: largePager
            Layout.fillWidth: true
            Layout.fillHeight: true
            active: root.large
            sourceComponent: QuestionsViewPager {
                width: largePager.width
                height: largePager.height
                cubit: root.holders.pager
                trailingComponent: root.isRealExam ? largeRealExamButtons : largeButtons
            }
        }

        IncrementalLoader {
            Layout.preferredWidth: 380
            Layout.fillHeight: true
            Layout.topMargin: 16
            Layout.bottomMargin: 24
            active: root.large
            sourceComponent: QuestionNumbersGridView {
                cells: root.holders.numbers.cells
                remainingCount: root.holders.numbers.remainingCount
                showRemaining: true
                onCellTapped: position => root.holders.numbers.selectQuestion(position)
            }
        }
    }
}
