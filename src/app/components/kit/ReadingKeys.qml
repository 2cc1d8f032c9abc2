import QtQuick
import Tavrimo.Kit

// The keyboard side of a vertical scroll view that the keyboard reads to its end: the arrows, Page Up,
// Page Down, Home and End scroll it, and this outline shows inside its edges while it has the keyboard.
// Put it inside the view; the view is a Tab stop while it `overflows` and hands its key presses to
// `scrollByKey`.
FocusOutline {
    id: root

    required property Flickable view
    // How far one arrow press scrolls; a page is the view's height less one step.
    property real step: 48
    // False leaves Page Up and Page Down to the view's owner (a pager that turns pages by them).
    property bool pageKeys: true
    // Whether it has more than it shows.
    readonly property bool overflows: view.contentHeight + view.topMargin + view.bottomMargin > view.height

    // Scrolls for a key press; false for a key that does not scroll.
    function scrollByKey(event) {
        if (event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier))
            return false
        if (!pageKeys && (event.key === Qt.Key_PageUp || event.key === Qt.Key_PageDown))
            return false
        // A list knows where its ends lie only once it has made the rows there.
        const list = view as ListView
        if (list && event.key === Qt.Key_Home)
            list.positionViewAtBeginning()
        else if (list && event.key === Qt.Key_End)
            list.positionViewAtEnd()
        const top = view.originY - view.topMargin
        const bottom = top + Math.max(0, view.contentHeight + view.topMargin + view.bottomMargin - view.height)
        const page = Math.max(view.height - step, step)
        const targets = {
            [Qt.Key_Up]: view.contentY - step, [Qt.Key_Down]: view.contentY + step,
            [Qt.Key_PageUp]: view.contentY - page, [Qt.Key_PageDown]: view.contentY + page,
            [Qt.Key_Home]: top, [Qt.Key_End]: bottom
        }
        const target = targets[event.key]
        if (target === undefined)
            return false
        view.contentY = Math.max(top, Math.min(target, bottom))
        return true
    }

    // Over the view, not its content: the view clips what lies outside its edges.
    parent: view
    z: 1
    outset: -2
    cornerRadius: 4
    visible: view.activeFocus
}
