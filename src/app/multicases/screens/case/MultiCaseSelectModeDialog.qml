import QtQuick
import Tavrimo.Cases
import Tavrimo.Kit

// How to open a case: view it or solve it; shows the case's best exam result.
RawMaterialDialog {
    id: root

    required property MultiCaseSelectModeCubit cubit

    title: (Adaptive.isLargeScreen ? "Задача №" : "Ситуационная задача №") + root.cubit.number
    content: [
        TvText {
            objectName: "bestResult"
            width: parent ? parent.width : implicitWidth
            text: root.cubit.bestResultText
            textStyle: ThemeAccessor.textStyles.style8
            color: ThemeAccessor.colors.text.primary
            wrapMode: Text.Wrap
        }
    ]
    actions: [
        DialogActionButton {
            objectName: "learn"
            title: "Просмотр задачи"
            color: ThemeAccessor.colors.text.secondary
            onTapped: root.cubit.openLearn()
        },
        DialogActionButton {
            objectName: "solve"
            title: "Решать"
            color: ThemeAccessor.colors.primary
            enabled: root.cubit.canSolve
            onTapped: root.cubit.openExam()
        }
    ]
}
