import QtQuick
import Tavrimo.Kit

// An answer in the bank of an ordering question. A click, Enter or Space places it in the first free
// slot; a press held for 150 ms lifts it to be dragged onto a slot.
Rectangle {
    id: root

    property string text
    property bool dragged

    readonly property bool hasKeyboard: ring.activeFocus

    signal tapped()
    signal dragBegan(real x, real y)
    signal dragMoved(real x, real y)
    signal dragFinished()

    implicitHeight: Math.max(56, label.implicitHeight + 32)
    radius: 10
    color: ThemeAccessor.colors.background.card
    border.width: 1
    border.color: ThemeAccessor.colors.background.divider
    opacity: dragged ? 0.35 : 1

    TvText {
        id: label
        x: 16
        width: parent.width - 32
        anchors.verticalCenter: parent.verticalCenter
        wrapMode: Text.Wrap
        textStyle: ThemeAccessor.textStyles.style8
        text: root.text
    }

    MouseArea {
        property bool lifted: false

        anchors.fill: parent
        pressAndHoldInterval: 150
        // Neither the page's scroll nor the pager takes over a lifted answer.
        preventStealing: lifted
        onClicked: root.tapped()
        onPressAndHold: mouse => {
            lifted = true
            root.dragBegan(mouse.x, mouse.y)
        }
        onPositionChanged: mouse => {
            if (lifted)
                root.dragMoved(mouse.x, mouse.y)
        }
        onReleased: finish()
        onCanceled: finish()

        function finish() {
            if (!lifted)
                return
            lifted = false
            root.dragFinished()
        }
    }

    // Moves the keyboard here, as Tab would.
    function takeKeyboard() {
        ring.forceActiveFocus(Qt.TabFocusReason)
    }

    FocusRing {
        id: ring
        radius: root.radius
        accessibleName: root.text
        onActivated: root.tapped()
    }
}
