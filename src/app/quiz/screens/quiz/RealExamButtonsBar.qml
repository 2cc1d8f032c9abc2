import QtQuick
import QtQuick.Layouts
import Tavrimo.Kit
import Tavrimo.Quiz

// The bottom bar of the full mock exam on small screens: "Назад" on the left half, "Далее" or
// "Завершить" on the right.
Item {
    id: root

    required property RealExamQuizCubit cubit

    readonly property string buttons: cubit.buttons
    // The system's bottom inset, at most 16.
    property real bottomInset: 0

    implicitHeight: 16 + 44 + 16 + Math.min(16, bottomInset)

    RowLayout {
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 8

        Item {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            implicitHeight: 44

            TvButton {
                objectName: "backButton"
                anchors.fill: parent
                minWidth: 0
                visible: root.buttons === "nextAndPrev" || root.buttons === "prevAndFinish"
                bordered: true
                title: "Назад"
                onClicked: root.cubit.prevQuestion()
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            implicitHeight: 44

            TvButton {
                objectName: "forwardButton"
                anchors.fill: parent
                minWidth: 0
                visible: root.buttons !== "empty"
                color: root.buttons === "prevAndFinish" ? ThemeAccessor.colors.accent : ThemeAccessor.colors.primary
                textColor: ThemeAccessor.colors.text.onPrimary
                title: root.buttons === "prevAndFinish" ? "Завершить" : "Далее"
                onClicked: root.buttons === "prevAndFinish" ? root.cubit.finishExam() : root.cubit.nextQuestion()
            }
        }
    }
}
