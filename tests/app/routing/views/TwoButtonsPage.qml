import QtQuick
import QtQuick.Controls.Basic

// A page whose two buttons wait for the keyboard: nothing in it is focused when it opens.
Rectangle {
    property string title
    color: "#2E7D32"

    Row {
        anchors.centerIn: parent
        spacing: 16

        Button {
            objectName: "first"
            text: "Первая"
        }

        Button {
            objectName: "second"
            text: "Вторая"
        }
    }
}
