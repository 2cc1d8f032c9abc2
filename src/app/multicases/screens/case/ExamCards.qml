pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Cases

// The exam's cards one at a time, each as tall as this and scrolling by itself: the shown one follows the
// state holder, and a card reached from the keyboard takes the keyboard.
Item {
    id: root

    required property MultiCaseExamCubit cubit
    property bool keyboardFollows: false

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

        ExamCubitCard {
            objectName: "questionCard"
            width: root.width
            height: root.height
            visible: index === root.cubit.shownIndex
            cubit: root.cubit
            onMoving: withKeyboard => root.keyboardFollows = withKeyboard
        }
    }
}
