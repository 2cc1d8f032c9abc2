import QtQuick
import Tavrimo.Quiz

// Under each page of the full mock exam on large screens: "Назад", the favourite pill and "Далее"
// or "Завершить", spread from end to end, then the page's hint. A page too narrow for the three
// puts the pill under the other two; one too narrow for those two stacks all three.
Item {
    id: root

    required property RealExamQuizCubit cubit
    required property QuizCubit quizCubit
    property var question

    readonly property string buttons: cubit.buttons
    readonly property string tooltip: question ? question.tooltip : ""
    // The pill stands in the middle: each end needs the room of the wider side button.
    readonly property real sideWidth: Math.max(back.implicitWidth, forward.implicitWidth)
    // "row": all three in one; "pillBelow": the side buttons over the pill; "column": each across the width.
    readonly property string arrangement: 2 * sideWidth + favorite.implicitWidth + 32 <= width ? "row"
                                        : back.implicitWidth + forward.implicitWidth + 16 <= width ? "pillBelow"
                                        : "column"
    readonly property bool column: arrangement === "column"
    readonly property real lineHeight: favorite.height + 12
    readonly property int backLines: back.visible ? 1 : 0
    readonly property int sideLines: column ? backLines + (forward.visible ? 1 : 0) : arrangement === "pillBelow" ? 1 : 0
    readonly property real buttonsHeight: (sideLines + 1) * lineHeight - 12

    implicitHeight: 12 + buttonsHeight + (tooltip !== "" ? 16 + hint.implicitHeight : 0) + 24

    OutlinedPill {
        id: back
        objectName: "backButton"
        y: 12
        width: root.column ? root.width : implicitWidth
        height: favorite.height
        visible: root.buttons === "nextAndPrev" || root.buttons === "prevAndFinish"
        title: "Назад"
        onClicked: root.cubit.prevQuestion()
    }

    OutlinedPill {
        id: forward
        objectName: "forwardButton"
        x: root.width - width
        y: root.column ? 12 + root.backLines * root.lineHeight : 12
        width: root.column ? root.width : implicitWidth
        height: favorite.height
        visible: root.buttons !== "empty"
        title: root.buttons === "prevAndFinish" ? "Завершить" : "Далее"
        onClicked: root.buttons === "prevAndFinish" ? root.cubit.finishExam() : root.cubit.nextQuestion()
    }

    FavoritePill {
        id: favorite
        x: (root.width - width) / 2
        y: 12 + root.sideLines * root.lineHeight
        width: root.column ? root.width : implicitWidth
        isFavorite: root.quizCubit.isFavorite
        onClicked: root.quizCubit.toggleFavorite()
    }

    QuestionTooltipView {
        id: hint
        y: 12 + root.buttonsHeight + 16
        visible: root.tooltip !== ""
        tooltip: root.tooltip
    }
}
