import QtQuick
import Tavrimo.Kit

// A vertical scroll view of a long text that the keyboard reads to its end: while it has more than it
// shows it is a Tab stop with the focus outline, and the arrows, Page Up, Page Down, Home and End scroll
// it, also while a control inside it has the keyboard.
Flickable {
    id: root

    // How far one arrow press scrolls; a page is the view's height less one step.
    property real keyStep: 48
    property string accessibleName

    // Scrolls for a key press; false for a key that does not scroll. For a holder that keeps the keyboard
    // elsewhere (a dialog's actions).
    function scrollByKey(event) {
        if (event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier))
            return false
        const top = originY
        const bottom = originY + Math.max(0, contentHeight - height)
        const page = Math.max(height - keyStep, keyStep)
        const targets = {
            [Qt.Key_Up]: contentY - keyStep, [Qt.Key_Down]: contentY + keyStep,
            [Qt.Key_PageUp]: contentY - page, [Qt.Key_PageDown]: contentY + page,
            [Qt.Key_Home]: top, [Qt.Key_End]: bottom
        }
        const target = targets[event.key]
        if (target === undefined)
            return false
        contentY = Math.max(top, Math.min(target, bottom))
        return true
    }

    contentWidth: width
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    // A stop that keeps the keyboard stays one until the keyboard leaves it.
    activeFocusOnTab: contentHeight > height || activeFocus

    Accessible.role: Accessible.Pane
    Accessible.name: accessibleName
    Accessible.focusable: activeFocusOnTab

    Keys.onPressed: event => event.accepted = root.scrollByKey(event)

    // Inside the edges: the view clips what lies outside them.
    FocusOutline {
        parent: root
        z: 1
        outset: -2
        cornerRadius: 4
        visible: root.activeFocus
    }
}
