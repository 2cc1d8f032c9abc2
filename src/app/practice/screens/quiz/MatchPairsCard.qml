import QtQuick
import Tavrimo.Kit

// One card of the match-pairs board: a text centred in a rounded box at least 50 high, in the colours
// of its state. An interactive card takes clicks, and Enter or Space from the keyboard.
Rectangle {
    id: root

    property string text
    property color borderColor: ThemeAccessor.colors.background.divider
    property color backgroundColor: ThemeAccessor.colors.background.card
    property bool animateStyle
    property real spacing: 12
    property bool interactive

    signal tapped()

    // Moves the keyboard here, as Tab would.
    function takeKeyboard() {
        ring.forceActiveFocus(Qt.TabFocusReason)
    }

    implicitHeight: Math.max(50, label.implicitHeight + 2 * spacing)
    radius: 10
    color: backgroundColor
    border.width: 1
    border.color: borderColor

    Behavior on color {
        enabled: root.animateStyle
        ColorAnimation { duration: 140; easing.type: Easing.OutQuad }
    }
    Behavior on border.color {
        enabled: root.animateStyle
        ColorAnimation { duration: 140; easing.type: Easing.OutQuad }
    }

    TvText {
        id: label
        x: root.spacing
        width: parent.width - 2 * root.spacing
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textStyle: ThemeAccessor.textStyles.style8
        text: root.text
    }

    ClickHandler {
        enabled: root.interactive
        onTapped: root.tapped()
    }

    FocusRing {
        id: ring
        radius: root.radius
        enabled: root.interactive
        accessibleName: root.text
        onActivated: root.tapped()
    }
}
