import QtQuick
import Tavrimo.Kit

// "Вопрос N из M" over a bar filled to the answered share.
Rectangle {
    id: root

    property int answered
    property int total

    implicitHeight: progress.implicitHeight + 24
    color: ThemeAccessor.colors.background.page

    ProgressWidget {
        id: progress
        objectName: "progressLine"
        x: 16
        y: 12
        width: parent.width - 32
        label: "Вопрос " + root.answered + " из " + root.total
        progress: root.total > 0 ? root.answered / root.total : 0
    }
}
