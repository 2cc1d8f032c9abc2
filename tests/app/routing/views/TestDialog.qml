import QtQuick

Rectangle {
    property string title
    implicitWidth: 320
    implicitHeight: 160
    radius: 8
    color: "#FAFAFA"

    Text {
        anchors.centerIn: parent
        text: parent.title
        font.pixelSize: 18
    }
}
