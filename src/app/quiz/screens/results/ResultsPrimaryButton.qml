import QtQuick
import Tavrimo.Kit
import Tavrimo.Quiz

// "Посмотреть ответы", or "Отметить блок пройденным" after a passed short exam on a block not yet marked.
TvButton {
    id: root

    required property QuizResultsCubit cubit
    readonly property bool marksBlock: cubit?.bottomButton === "markAsCompleted"

    objectName: "primaryButton"
    minWidth: 0
    title: marksBlock ? "Отметить блок пройденным" : "Посмотреть ответы"
    iconSource: marksBlock ? "qrc:/assets/icons/check.svg" : ""
    color: ThemeAccessor.colors.resultsScreen.buttonBackground
    textColor: ThemeAccessor.colors.resultsScreen.buttonContent
    focusColor: ThemeAccessor.colors.resultsScreen.text
    onClicked: marksBlock ? cubit.markAsCompleted() : cubit.showDetailedResults()
}
