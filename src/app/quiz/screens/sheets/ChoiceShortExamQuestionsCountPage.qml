pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tavrimo.Kit
import Tavrimo.Quiz

// Asks how many questions of a block or theme the short exam asks.
QuizSheet {
    id: root

    required property ChoiceShortExamQuestionsCountCubit cubit

    canConfirm: cubit.isButtonEnabled
    onConfirmed: cubit.onConfirm(field.text)

    content: [
        ChoiceQuestionsCountTextField {
            id: field
            objectName: "count"
            Layout.fillWidth: true
            stateText: root.cubit.text
            helperText: "Введите количество вопросов, которое хотите прорешать (минимум " + root.cubit.minValue + ")"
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
        }
    ]
}
