pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Cases

// The exam's cards, one at a time: the shown one follows the state holder, and a card reached from the
// keyboard takes the keyboard.
Item {
    id: root

    required property MultiCaseExamCubit cubit
    property bool keyboardFollows: false
    // Each card as tall as its content, for a page that scrolls as a whole; else as tall as this and
    // scrolling by itself.
    property bool fitContent: false
    readonly property ExamQuestionCard shownCard: cards.count > 0 ? cardAt(root.cubit.shownIndex) : null

    implicitHeight: shownCard ? shownCard.contentHeight : 0

    function cardAt(index) {
        return cards.itemAt(index) as ExamQuestionCard
    }

    Connections {
        target: root.cubit
        function onShownIndexChanged() {
            if (!root.keyboardFollows)
                return
            root.keyboardFollows = false
            const card = root.cardAt(root.cubit.shownIndex)
            if (card)
                card.takeKeyboard()
        }
    }

    Repeater {
        id: cards
        model: root.cubit.cards

        ExamQuestionCard {
            objectName: "questionCard"
            width: root.width
            height: root.fitContent ? contentHeight : root.height
            interactive: !root.fitContent
            visible: index === root.cubit.shownIndex
            selection: root.cubit.selection
            hasBack: index > 0
            onAnswerToggled: answerId => root.cubit.toggleAnswer(answerId)
            onAnswered: questionNumber => root.cubit.answer(questionNumber)
            onNextRequested: withKeyboard => {
                root.keyboardFollows = withKeyboard
                root.cubit.next()
            }
            onBackRequested: withKeyboard => {
                root.keyboardFollows = withKeyboard
                root.cubit.back()
            }
            onImageOpened: (source, heroTag) => root.cubit.openImage(source, heroTag)
        }
    }
}
