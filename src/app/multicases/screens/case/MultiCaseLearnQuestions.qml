pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Cases

// Every question of the case for study, in content order.
Column {
    id: root

    required property MultiCaseLearnCubit cubit

    spacing: 12

    Repeater {
        model: root.cubit.questions

        MultiCaseLearnQuestionWidget {
            required property var modelData
            width: root.width
            question: modelData
            onExplanationOpened: explanation => root.cubit.openExplanation(explanation)
            onImageOpened: (source, heroTag) => root.cubit.openImage(source, heroTag)
        }
    }
}
