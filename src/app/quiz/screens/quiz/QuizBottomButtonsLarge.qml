import QtQuick
import Tavrimo.Quiz

// Under each page on large screens (regular and exam): the favourite pill and "Следующий" at the
// two ends, then the page's hint. A page too narrow for both puts "Следующий" under the pill.
Item {
    id: root

    required property QuizCubit quizCubit
    required property QuestionsPagerCubit pagerCubit
    property var question

    readonly property string tooltip: question ? question.tooltip : ""
    readonly property bool stacked: favorite.implicitWidth + 16 + next.implicitWidth > width
    readonly property real buttonsHeight: next.visible && stacked ? next.y + next.height : favorite.height

    implicitHeight: 12 + buttonsHeight + (tooltip !== "" ? 16 + hint.implicitHeight : 0) + 24

    FavoritePill {
        id: favorite
        y: 12
        isFavorite: root.quizCubit.isFavorite
        onClicked: root.quizCubit.toggleFavorite()
    }

    OutlinedPill {
        id: next
        objectName: "nextButton"
        x: root.width - width
        y: root.stacked ? favorite.y + favorite.height + 12 : 12
        height: favorite.height
        visible: root.pagerCubit.isNextOffered
        title: "Следующий"
        onClicked: root.pagerCubit.goToActualQuestion()
    }

    QuestionTooltipView {
        id: hint
        y: 12 + root.buttonsHeight + 16
        visible: root.tooltip !== ""
        tooltip: root.tooltip
    }
}
