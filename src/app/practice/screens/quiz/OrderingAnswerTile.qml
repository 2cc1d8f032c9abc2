import QtQuick
import Tavrimo.Kit

// An answer in the bank of an ordering question. A click, Enter or Space places it in the first free
// slot; a press that moves lifts it to be dragged onto a slot.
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

    // A click places the answer however long the button was held; the answer is lifted once the pointer moves
    // past the platform's drag threshold. The press is the tile's from the start: neither the page's scroll nor
    // the pager takes a drag that begins on an answer.
    MouseArea {
        property bool lifted: false
        property point pressedAt

        anchors.fill: parent
        preventStealing: true
        onPressed: mouse => pressedAt = Qt.point(mouse.x, mouse.y)
        onPositionChanged: mouse => {
            if (!lifted && Math.hypot(mouse.x - pressedAt.x, mouse.y - pressedAt.y)
                    > Application.styleHints.startDragDistance) {
                lifted = true
                root.dragBegan(pressedAt.x, pressedAt.y)
            }
            if (lifted)
                root.dragMoved(mouse.x, mouse.y)
        }
        onReleased: {
            if (lifted)
                finish()
            else if (containsMouse)
                root.tapped()
        }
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
