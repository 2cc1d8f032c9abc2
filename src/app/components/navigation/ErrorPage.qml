import QtQuick
import QtQuick.Controls

// Shown for a route name that nothing knows.
Page {
    header: ToolBar {
        contentHeight: 56

        Label {
            anchors.verticalCenter: parent.verticalCenter
            x: 16
            text: "Error"
            textFormat: Text.PlainText
            font.pixelSize: 20
        }
    }

    Label {
        anchors.centerIn: parent
        text: "ERROR"
        textFormat: Text.PlainText
    }
}
