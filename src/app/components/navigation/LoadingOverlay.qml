import QtQuick
import QtQuick.Controls

// Dims the whole window and takes every pointer event while something loads.
Rectangle {
    color: Qt.rgba(0, 0, 0, 0.4)

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
    }

    // Stands in for the UI kit's loading indicator until it is available.
    Rectangle {
        anchors.centerIn: parent
        width: 54
        height: 54
        radius: 12

        BusyIndicator {
            anchors.centerIn: parent
            width: 18
            height: 18
            padding: 0
            running: parent.visible
        }
    }
}
