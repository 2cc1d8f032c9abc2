import QtQuick
import Tavrimo.Cases
import Tavrimo.Kit

// The large view: the condition panel with the star on the left, the questions on the right.
LargeLayoutScaffold {
    id: root

    required property MultiCaseLearnCubit cubit

    title: "Просмотр задачи №" + root.cubit.number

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

    Flickable {
        id: questions
        objectName: "questionsScroller"
        x: condition.width + 32
        width: parent.width - x - root.bodyRightPadding
        height: parent.height
        contentWidth: width
        contentHeight: list.implicitHeight + root.bodyTopPadding + 48
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        MultiCaseLearnQuestions {
            id: list
            y: root.bodyTopPadding + 24
            width: questions.width
            cubit: root.cubit
        }
    }
}
