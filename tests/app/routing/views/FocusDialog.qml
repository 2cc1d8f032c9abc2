import QtQuick
import QtQuick.Controls.Basic
import Tavrimo

// A dialog with two keyboard controls; "Да" closes it with the result "yes".
Rectangle {
    id: dialog

    property string title
    property AppRouter router

    implicitWidth: 320
    implicitHeight: 160
    color: "#FAFAFA"

    Row {
        anchors.centerIn: parent
        spacing: 16

        Button {
            objectName: "yes"
            width: 120
            height: 80
            text: "Да"
            onClicked: dialog.router.back("yes")
        }

        Button {
            objectName: "no"
            text: "Нет"
        }
    }
}
