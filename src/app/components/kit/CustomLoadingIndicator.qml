import QtQuick
import Qt5Compat.GraphicalEffects
import Tavrimo

// The boxed spinner shown while something loads.
Item {
    implicitWidth: 54
    implicitHeight: 54

    RectangularGlow {
        anchors.fill: box
        anchors.leftMargin: 1
        anchors.topMargin: 1
        anchors.rightMargin: -1
        anchors.bottomMargin: -1
        glowRadius: 30
        spread: 0
        cornerRadius: box.radius + glowRadius
        color: Qt.rgba(0x60 / 255, 0xA4 / 255, 0x33 / 255, 0.2)
    }

    Rectangle {
        id: box
        anchors.fill: parent
        radius: 12
        color: ThemeAccessor.colors.background.card

        Spinner {
            anchors.centerIn: parent
        }
    }
}
