import QtQuick
import Tavrimo.Kit

// The boxed spinner shown while something loads.
Item {
    implicitWidth: 54
    implicitHeight: 54

    Accessible.role: Accessible.Indicator
    Accessible.name: "Загрузка"

    // The soft shadow as stacked translucent rounded boxes, so every renderer (also the software one) draws it.
    Repeater {
        model: 15

        Rectangle {
            required property int index
            readonly property real spread: 2 * (index + 1)
            x: 1 - spread
            y: 1 - spread
            width: 54 + 2 * spread
            height: 54 + 2 * spread
            radius: 12 + spread
            color: ThemeAccessor.colors.background.loadingShadow.alpha(0.2 / 15)
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: ThemeAccessor.colors.background.card

        Spinner {
            anchors.centerIn: parent
        }
    }
}
