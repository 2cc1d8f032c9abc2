pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Kit
import Tavrimo.Practice

// A single- or multi-choice question: the answers with a radio mark or a check box; once judged,
// each answer in the colour of its verdict. A tap or Enter/Space on an answer chooses it.
ReadingScroll {
    id: root

    property PracticeQuizPage page
    property int pageIndex
    property var viewState: ({})
    readonly property bool submitted: viewState.isSubmitted === true
    readonly property var answers: viewState.answers ?? []

    contentHeight: column.implicitHeight + 12
    pagerPage: true

    Column {
        id: column
        x: 16
        width: root.width - 32
        spacing: 12

        TvText {
            objectName: "questionLine"
            width: parent.width
            wrapMode: Text.Wrap
            textStyle: ThemeAccessor.textStyles.style15
            text: root.viewState.questionLine ?? ""
        }

        Repeater {
            // By count, so the rows stay and animate their verdicts.
            model: root.answers.length

            ChoiceAnswerTile {
                id: tile
                required property int index
                readonly property var answer: root.answers[index] ?? ({})

                objectName: "answer" + index
                width: column.width
                text: answer.text ?? ""
                isSelected: answer.selected === true
                isChecked: root.submitted
                answerState: answer.state ?? "idle"
                leading: root.submitted ? (root.viewState.multiple ? checkMark : radioMark) : liveMark
                onTapped: {
                    if (!root.submitted)
                        root.page.gesture(root.pageIndex, "answer", [answer.id])
                }

                Component {
                    id: liveMark
                    AnswerMark {
                        multiSelect: root.viewState.multiple === true
                        chosen: tile.isSelected
                    }
                }

                Component {
                    id: radioMark
                    FakeRadio {
                        answerState: tile.shownState
                    }
                }

                Component {
                    id: checkMark
                    FakeCheckbox {
                        answerState: tile.shownState
                    }
                }
            }
        }

        // A gap of 4 more after the last answer.
        Item {
            width: parent.width
            height: actionButton.implicitHeight + 4

            PracticeQuestionActionButton {
                id: actionButton
                y: 4
                anchors.horizontalCenter: parent.horizontalCenter
                isSubmitted: root.submitted
                canSubmit: root.viewState.canSubmit === true
                isLastQuestion: root.viewState.isLastQuestion === true
                onSubmit: root.page.submit()
                onNext: root.page.next()
            }
        }
    }
}
