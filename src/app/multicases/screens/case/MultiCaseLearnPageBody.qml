import QtQuick
import Tavrimo.Cases

// The small view's body: the condition card, then the questions, in one scroller.
Flickable {
    id: root

    required property MultiCaseLearnCubit cubit

    contentWidth: width
    contentHeight: column.implicitHeight + 24
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Column {
        id: column
        x: 16
        y: 12
        width: root.width - 32
        spacing: 12

        MultiCaseDescriptionWidget {
            width: parent.width
            number: root.cubit.number
            sections: root.cubit.sections
            onImageOpened: (source, heroTag) => root.cubit.openImage(source, heroTag)
        }

        MultiCaseLearnQuestions {
            width: parent.width
            cubit: root.cubit
        }
    }
}
