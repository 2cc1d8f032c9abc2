import QtQuick
import Tavrimo.Cases
import Tavrimo.Kit

// The large exam: the condition on the left, the progress and one question card on the right.
LargeLayoutScaffold {
    id: root

    required property MultiCaseExamCubit cubit

    title: "Решение задачи №" + root.cubit.number

    MultiCaseConditionPanelLarge {
        id: condition
        // Narrower in a small window, so the questions keep room.
        width: Math.min(460, parent.width * 0.4)
        height: parent.height
        topInset: root.bodyTopPadding
        number: root.cubit.number
        sections: root.cubit.sections
        isFavorite: root.cubit.isFavorite
        onFavoriteToggled: root.cubit.toggleFavorite()
        onImageOpened: (source, heroTag) => root.cubit.openImage(source, heroTag)
    }

    Column {
        id: column
        objectName: "questionColumn"
        x: condition.width + 32
        y: root.bodyTopPadding + 24
        width: parent.width - x - root.bodyRightPadding
        height: parent.height - y - 24
        spacing: 20
        visible: root.cubit.cardCount > 0

        LearningProgressCard {
            id: progress
            objectName: "progressCard"
            width: parent.width
            title: "Вопрос"
            learned: root.cubit.answeredCount
            total: root.cubit.total
        }

        ExamCards {
            width: parent.width
            height: column.height - progress.height - column.spacing
            cubit: root.cubit
        }
    }
}
