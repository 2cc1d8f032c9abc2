import QtQuick
import Tavrimo

// A sheet whose one control is a text button, with empty space around it.
Rectangle {
    property string title
    property int presses: 0

    implicitHeight: 240
    color: "#FAFAFA"

    TvTextButton {
        objectName: "sheetButton"
        anchors.centerIn: parent
        title: "Выбрать"
        onTapped: parent.presses += 1
    }
}
