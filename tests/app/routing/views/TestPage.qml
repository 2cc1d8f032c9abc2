import QtQuick

Rectangle {
    property string title
    color: "#2E7D32"

    Text {
        anchors.centerIn: parent
        text: parent.title
        color: "white"
        font.pixelSize: 28
    }
}
