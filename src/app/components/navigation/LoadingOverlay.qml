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

    BusyIndicator {
        anchors.centerIn: parent
        running: parent.visible
    }
}
