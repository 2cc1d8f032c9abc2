import QtQuick
import Tavrimo.Cases

// One question card of the exam that answers, moves between cards and opens pictures through the exam's
// state holder; both layouts hold their cards as these.
ExamQuestionCard {
    id: root

    required property MultiCaseExamCubit cubit

    // Another card is asked for by "Далее" or the back arrow; whether the keyboard was on the button.
    signal moving(bool withKeyboard)

    selection: root.cubit.selection
    hasBack: root.index > 0
    onAnswerToggled: answerId => root.cubit.toggleAnswer(answerId)
    onAnswered: questionNumber => root.cubit.answer(questionNumber)
    onNextRequested: withKeyboard => {
        root.moving(withKeyboard)
        root.cubit.next()
    }
    onBackRequested: withKeyboard => {
        root.moving(withKeyboard)
        root.cubit.back()
    }
    onImageOpened: (source, heroTag) => root.cubit.openImage(source, heroTag)
}
