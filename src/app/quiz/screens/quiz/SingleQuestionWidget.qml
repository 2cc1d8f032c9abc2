pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Kit
import Tavrimo.Quiz

// The current question of the sprint, marathon and non-stop layouts; once it is answered a tap
// moves on.
Item {
    id: root

    required property SingleQuestionCubit cubit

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
