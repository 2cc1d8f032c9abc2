pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tavrimo.Kit
import Tavrimo.Quiz

// Asks how many of the questions answered wrongly to solve again.
QuizSheet {
    id: root

    required property ChoiceMistakesQuestionsCountCubit cubit

    canConfirm: cubit.isButtonEnabled
    onConfirmed: cubit.onConfirm(field.text)

    content: [
        TvText {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "Режим решения ошибок (всего " + root.cubit.mistakesCount + ")"
            textStyle: ThemeAccessor.textStyles.style20
            color: ThemeAccessor.colors.text.primary
        },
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
                    required property var modelData
                    objectName: "shortcut_" + modelData.count
                    title: String(modelData.count)
                    subtitle: modelData.percent + "%"
                    onTapped: root.cubit.onShortcutSelected(modelData.count)
                }
            }
        }
    ]
}
