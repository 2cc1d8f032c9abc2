import QtQuick
import Tavrimo

// Under each page of the full mock exam on large screens: "Назад", the favourite pill and "Далее"
// or "Завершить", spread from end to end, then the page's hint. A page too narrow for the three
// puts the pill under the other two.
Item {
    id: root

    required property RealExamQuizCubit cubit
    required property QuizCubit quizCubit
    property var question

    readonly property string buttons: cubit.buttons
    readonly property string tooltip: question ? question.tooltip : ""
    readonly property bool stacked: back.implicitWidth + favorite.implicitWidth + forward.implicitWidth + 32 > width
    readonly property real buttonsHeight: stacked ? 2 * favorite.height + 12 : favorite.height

    implicitHeight: 12 + buttonsHeight + (tooltip !== "" ? 16 + hint.implicitHeight : 0) + 24

    OutlinedPill {
        id: back
        objectName: "backButton"
        y: 12
        height: favorite.height
        visible: root.buttons === "nextAndPrev" || root.buttons === "prevAndFinish"
        title: "Назад"
        onClicked: root.cubit.prevQuestion()
    }

    FavoritePill {
        id: favorite
        x: (root.width - width) / 2
        y: root.stacked ? 12 + height + 12 : 12
        isFavorite: root.quizCubit.isFavorite
        onClicked: root.quizCubit.toggleFavorite()
    }

    OutlinedPill {
        id: forward
        objectName: "forwardButton"
        x: root.width - width
        y: 12
        height: favorite.height
        visible: root.buttons !== "empty"
        title: root.buttons === "prevAndFinish" ? "Завершить" : "Далее"
        onClicked: root.buttons === "prevAndFinish" ? root.cubit.finishExam() : root.cubit.nextQuestion()
    }

    QuestionTooltipView {
        id: hint
        y: 12 + root.buttonsHeight + 16
        visible: root.tooltip !== ""
        tooltip: root.tooltip
    }
}
