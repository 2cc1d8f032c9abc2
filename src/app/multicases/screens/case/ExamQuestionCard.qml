pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Kit

// One question of the exam: its answers with their marks, "Ответить" while it is to be answered and
// "Далее" once it is, and the question's result below it. The card scrolls by itself, by the wheel or by keys,
// also from "Далее", so the result is read to its end.
ReadingScroll {
    id: root

    // One row of the exam's cards.
    required property int index
    required property int number
    required property string question
    // [{id, text, state}]
    required property var answers
    required property bool isMultiSelect
    required property bool isAnswered
    required property bool hasResult
    required property string resultHeading
    required property string resultBody
    // The chosen answer ids of the question still to answer.
    property var selection: []
    property bool hasBack: false
    // From the card's sides to its frame.
    property real sideInset: 4

    signal answerToggled(int answerId)
    signal answered(int questionNumber)
    // Whether the keyboard was on the button, so the card shown next takes it.
    signal nextRequested(bool withKeyboard)
    signal backRequested(bool withKeyboard)
    signal imageOpened(url source, string heroTag)

    // The keyboard goes to the first answer of a card still to answer, else to "Далее".
    function takeKeyboard() {
        if (root.isAnswered)
            nextButton.takeKeyboard()
        else if (answerTiles.count > 0)
            (answerTiles.itemAt(0) as ChoiceAnswerTile).takeKeyboard()
    }

    contentHeight: column.implicitHeight + 8
    accessibleName: "Вопрос " + root.number

    Column {
        id: column
        x: root.sideInset
        y: 4
        width: root.width - 2 * root.sideInset
        spacing: 12

        CardTile {
            width: parent.width
            padding: 16

            Column {
                id: questionColumn
                width: parent.width
                spacing: 12

                TextWithImagesWidget {
                    objectName: "questionText"
                    width: parent.width
                    text: root.number + ". " + root.question
                    textStyle: ThemeAccessor.newTextStyles.heading.heading4
                    onImageOpened: (source, heroTag) => root.imageOpened(source, heroTag)
                }

                Repeater {
                    id: answerTiles
                    model: root.answers

                    ChoiceAnswerTile {
                        id: tile
                        required property var modelData
                        readonly property bool chosen: root.selection.indexOf(modelData.id) >= 0
                        objectName: "answer_" + modelData.id
                        // A tile taken out as its card goes away has no parent.
                        width: questionColumn.width
                        text: modelData.text
                        isSelected: chosen
                        isChecked: root.isAnswered
                        answerState: modelData.state
                        enabled: !root.isAnswered
                        leading: root.isAnswered ? (root.isMultiSelect ? fakeCheckbox : fakeRadio) : liveMark
                        onTapped: root.answerToggled(modelData.id)
                        onImageOpened: (source, heroTag) => root.imageOpened(source, heroTag)

                        Component {
                            id: liveMark
                            AnswerMark {
                                multiSelect: root.isMultiSelect
                                chosen: tile.chosen
                            }
                        }

                        Component {
                            id: fakeRadio
                            FakeRadio {
                                answerState: tile.modelData.state
                            }
                        }

                        Component {
                            id: fakeCheckbox
                            FakeCheckbox {
                                answerState: tile.modelData.state
                            }
                        }
                    }
                }

                Item {
                    width: parent.width
                    height: 44

                    BarIconButton {
                        id: backButton
                        objectName: "previousQuestion"
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        visible: root.hasBack
                        iconSource: "qrc:/assets/icons/back.svg"
                        iconColor: ThemeAccessor.colors.primary
                        accessibleName: "Предыдущий вопрос"
                        onClicked: root.backRequested(ItemTree.holds(backButton, Window.activeFocusItem))
                    }

                    TvButton {
                        id: answerButton
                        objectName: "answerButton"
                        anchors.centerIn: parent
                        minWidth: Math.min(240, parent.width - 112)
                        width: Math.min(implicitWidth, parent.width - 112)
                        title: "Ответить"
                        enabled: !root.isAnswered && root.selection.length > 0
                        opacity: root.isAnswered ? 0 : 1
                        visible: opacity > 0
                        Behavior on opacity {
                            NumberAnimation { duration: 300; easing.type: Easing.InQuad }
                        }
                        onClicked: {
                            const keepKeyboard = answerButton.hasKeyboard
                            root.answered(root.number)
                            if (keepKeyboard)
                                nextButton.takeKeyboard()
                        }
                    }

                    TvButton {
                        id: nextButton
                        objectName: "nextButton"
                        anchors.centerIn: parent
                        minWidth: Math.min(240, parent.width - 112)
                        width: Math.min(implicitWidth, parent.width - 112)
                        title: "Далее"
                        bordered: true
                        enabled: root.isAnswered
                        opacity: root.isAnswered ? 1 : 0
                        visible: opacity > 0
                        Behavior on opacity {
                            NumberAnimation { duration: 300; easing.type: Easing.OutQuad }
                        }
                        onClicked: root.nextRequested(nextButton.hasKeyboard)
                    }

                    // "Далее" takes the place of "Ответить": the second click of a double click presses nothing.
                    PressGuard {
                        anchors.centerIn: parent
                        width: Math.max(answerButton.width, nextButton.width)
                        height: parent.height
                        meaning: root.isAnswered
                    }
                }
            }
        }

        MultiCaseResultsCard {
            objectName: "resultCard"
            width: parent.width
            visible: root.isAnswered && root.hasResult
            heading: root.resultHeading
            body: root.resultBody
            onImageOpened: (source, heroTag) => root.imageOpened(source, heroTag)
        }
    }
}
