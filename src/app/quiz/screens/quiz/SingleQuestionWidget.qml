pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Kit
import Tavrimo.Quiz

// The current question of the sprint, marathon and non-stop layouts; once it is answered a tap
// moves on.
Item {
    id: root
    objectName: "singleQuestion"

    required property SingleQuestionCubit cubit
    property bool wasAnswered: false

    // Moving on takes the keyboard off the answers: left on the same tile of the next question, one stray
    // Space would answer it unread. The rest answers no key; the page above it takes the arrows and Enter,
    // and Tab goes on to the first answer.
    Connections {
        target: root.cubit
        function onStateChanged() {
            if (root.wasAnswered && !root.cubit.isAnswered && ItemTree.holds(root, root.Window.activeFocusItem))
                rest.holdIn(root)
            root.wasAnswered = root.cubit.isAnswered
        }
    }
    Component.onCompleted: wasAnswered = cubit.isAnswered

    KeyboardRest {
        id: rest
    }

    BoundLoader {
        anchors.fill: parent
        active: root.cubit.hasQuestion

        sourceComponent: QuestionView {
            question: root.cubit.question
            tapEnabled: root.cubit.isAnswered
            onTapped: root.cubit.goToActualQuestion()
            onImageOpened: url => root.cubit.openImage(url)
            onAnswered: answerId => root.cubit.answerQuestion(answerId)
        }
    }
}
