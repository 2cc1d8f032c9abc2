import QtQuick
import Tavrimo

// Dims the whole window and takes every pointer event and key while something loads.
FocusScope {
    Rectangle {
        anchors.fill: parent
        color: ThemeAccessor.colors.background.loadingOverlay
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }

    Keys.onPressed: event => event.accepted = true
    Keys.onReleased: event => event.accepted = true

    Accessible.role: Accessible.Indicator
    Accessible.name: "Загрузка"

    CustomLoadingIndicator {
        anchors.centerIn: parent
    }
}
