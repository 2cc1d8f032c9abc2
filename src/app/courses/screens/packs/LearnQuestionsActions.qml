import QtQuick
import Tavrimo.Courses
import Tavrimo.Kit

// The quiz buttons of the block and theme page: training and the short exam, or the one quiz over
// the filtered questions. Side by side on small layouts, stacked with an explanation on large ones.
Column {
    id: root

    required property LearnQuestionsCubit cubit
    property bool large: false

    readonly property bool offersTraining: cubit.buttons === "training"
    readonly property string filteredTitle: cubit.buttons === "favorites" ? "Решать избранное"
                                          : cubit.buttons === "mistakes" ? "Решать ошибки"
                                          : "Решать избранное и ошибки"

    function startFiltered() {
        if (cubit.buttons === "favorites")
            cubit.openFavoritesQuiz()
        else if (cubit.buttons === "mistakes")
            cubit.openMistakesQuiz()
        else
            cubit.openFavoritesAndMistakesQuiz()
    }

    spacing: 12

    Grid {
        visible: root.offersTraining
        width: parent.width
        columns: root.large ? 1 : 2
        columnSpacing: 9
        rowSpacing: 12

        TvButton {
            objectName: "trainingButton"
            width: root.large ? parent.width : (parent.width - 9) / 2
            height: 44
            minWidth: 0
            bordered: true
            title: "Тренировка"
            onClicked: root.cubit.openTrainingQuiz()
        }

        TvButton {
            objectName: "shortExamButton"
            width: root.large ? parent.width : (parent.width - 9) / 2
            height: 44
            minWidth: 0
            title: root.large ? "Зачёт" : "Зачет"
            onClicked: root.cubit.openShortExam()
        }
    }

    TvText {
        visible: root.large && root.offersTraining
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: "Вы можете изучать вопросы блока в режиме тренировки. Чтобы блок отметился как пройденный, сдайте по нему зачёт."
        textStyle: ThemeAccessor.newTextStyles.body.body4
        color: ThemeAccessor.colors.text.secondary
    }

    TvButton {
        objectName: "filteredQuizButton"
        visible: !root.offersTraining
        width: parent.width
        height: 44
        minWidth: 0
        color: ThemeAccessor.colors.accent
        title: root.filteredTitle
        onClicked: root.startFiltered()
    }
}
