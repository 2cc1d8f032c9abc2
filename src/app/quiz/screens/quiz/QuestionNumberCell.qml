import QtQuick
import Tavrimo.Kit

// A numbered circle of the strip, ringed in its answer state's colour, with a dot under the current one.
Item {
    id: root

    required property int number
    required property bool isCurrent
    required property bool isEnabled
    // "empty", "correctAnswered", "incorrectAnswered" or "unknownResult"
    required property string style

    signal tapped()

    implicitWidth: 52
    implicitHeight: 49

    Rectangle {
        id: circle
        objectName: "numberCircle"
        x: 6
        width: 40
        height: 40
        radius: 20
        color: ThemeAccessor.colors.background.card
        border.width: 1
        border.color: root.style === "correctAnswered" ? ThemeAccessor.colors.additional.green
                    : root.style === "incorrectAnswered" ? ThemeAccessor.colors.additional.red
                    : root.style === "unknownResult" ? ThemeAccessor.colors.primary
                    : ThemeAccessor.colors.background.divider

        TvText {
            anchors.centerIn: parent
            textStyle: ThemeAccessor.newTextStyles.info.info7
            text: root.number
        }

        Rectangle {
            anchors.fill: parent
            radius: 20
            visible: tap.pressed
            color: ThemeAccessor.colors.text.onPrimary.alpha(0.3)
        }

        ClickHandler {
            id: tap
            enabled: root.isEnabled
            onTapped: root.tapped()
        }

        FocusRing {
            radius: 20
            enabled: root.isEnabled
            accessibleName: "Вопрос " + root.number
            onActivated: root.tapped()
        }
    }

    Rectangle {
        x: 6 + 18
        y: 45
        width: 4
        height: 4
        radius: 2
        visible: root.isCurrent
        color: ThemeAccessor.colors.primary
    }
}
