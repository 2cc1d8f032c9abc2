import QtQuick
import Tavrimo.Kit

// The course has no cases on this device: an invitation to check for a course update, busy while
// the check runs.
Item {
    id: root

    required property bool courseUpdating

    signal checkRequested()

    Column {
        anchors.centerIn: parent
        width: parent.width - 70
        spacing: 16

        Illustration {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "illustration_loading"
        }

        TvText {
            objectName: "needUpdateText"
            width: parent.width
            text: "Необходимо обновить задачи по текущей специальности."
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textStyle: ThemeAccessor.newTextStyles.body.body3
        }

        TvTextButton {
            objectName: "checkUpdates"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: !root.courseUpdating
            title: "Проверить обновления"
            onTapped: root.checkRequested()
        }

        Row {
            objectName: "checkingUpdates"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.courseUpdating
            spacing: 6

            TvText {
                anchors.verticalCenter: parent.verticalCenter
                text: "Проверяем обновления"
                textStyle: ThemeAccessor.newTextStyles.button.button2
                color: ThemeAccessor.colors.accent
            }

            Spinner {
                anchors.verticalCenter: parent.verticalCenter
                width: 15
                height: 15
                strokeWidth: 1
                visible: root.courseUpdating
            }
        }
    }
}
