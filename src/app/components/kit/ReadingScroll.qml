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
    // A page of a pager: Page Up and Page Down are left to the pager's owner, which turns pages by them, and
    // the page is no Tab stop of its own, so Tab goes from it straight to its first control.
    property bool pagerPage: false
    // How much of the view's foot lies under a panel docked over it: what takes the keyboard shows above it.
    property real coveredBottom: 0

    // Scrolls for a key press; false for a key that does not scroll. For a holder that keeps the keyboard
    // elsewhere (a dialog's actions).
    function scrollByKey(event) {
        return keys.scrollByKey(event)
    }

    contentWidth: width
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    // A stop that keeps the keyboard stays one until the keyboard leaves it.
    activeFocusOnTab: (keys.overflows && !pagerPage) || activeFocus

    Accessible.role: Accessible.Pane
    Accessible.name: accessibleName
    Accessible.focusable: activeFocusOnTab

    Keys.onPressed: event => event.accepted = root.scrollByKey(event)

    ReadingKeys {
        id: keys
        view: root
        step: root.keyStep
        pageKeys: !root.pagerPage
    }
}
