pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tavrimo.Kit
import Tavrimo.Quiz

// Asks how many favourite questions to solve.
QuizSheet {
    id: root

    required property ChoiceFavoritesQuestionsCountCubit cubit

    canConfirm: cubit.isButtonEnabled
    onConfirmed: cubit.onConfirm(field.text)

    content: [
        ChoiceQuestionsCountTextField {
            id: field
            objectName: "count"
            Layout.fillWidth: true
            stateText: root.cubit.text
            helperText: "Введите количество вопросов, которое хотите прорешать"
            onEdited: text => root.cubit.onCountChanged(text)
            onSubmitted: root.confirmIfAble()
        },
        Flow {
            Layout.fillWidth: true
            spacing: 8

            Repeater {
                model: root.cubit.countShortcuts

                QuizShortcutChip {
                    required property int modelData
                    objectName: "shortcut_" + modelData
                    title: String(modelData)
                    onTapped: root.cubit.onShortcutSelected(modelData)
                }
            }
        },
        CountCheckBoxTile {
            objectName: "onlyNotLearned"
            Layout.fillWidth: true
            enabled: root.cubit.notLearnedQuestionsCount > 0
            title: "Сначала неизученные (" + root.cubit.notLearnedQuestionsCount + ")"
            subtitle: "Всего в избранном " + root.cubit.favoritesCount + " вопросов"
            value: root.cubit.isOnlyNotLearnedQuestions
            onChanged: value => root.cubit.onOnlyNotLearnedQuestionsChanged(value)
        }
    ]
}
