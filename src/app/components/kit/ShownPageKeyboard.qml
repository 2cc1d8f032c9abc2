import QtQuick
import Tavrimo.Kit

// The keyboard side of a horizontal pager of questions. Only the page in view takes input: the pages
// beside it are made but off screen, and Tab must not visit them nor a key answer them unseen. When
// the page in view changes while the keyboard was on the page that left (its "Далее" moved on, a
// drag) or after a turn from the keyboard, the new page takes the keyboard as a whole: the next Tab
// reaches its first control, Shift+Tab what stands before the pager, and no stray Space answers it
// unread. Put it beside the pager; the pages bind `enabled` to `livePage`.
Item {
    id: root

    required property ListView pager
    // The page in view; -1 for none.
    required property int shownPage
    // The page that takes input. It follows the page in view once the keyboard is off the page that
    // left: a page disabled while it has the keyboard drops it onto no control at all. The first page
    // takes input at once, not a frame after it is shown.
    property int livePage: shownPage
    // Set by a turn from the keyboard until its page is in view.
    property bool keyboardTurn: false

    function handOver() {
        const shown = shownPage >= 0 ? pager.itemAtIndex(shownPage) : null
        const focused = Window.activeFocusItem
        const fromKeyboard = keyboardTurn
        keyboardTurn = false
        if (shown && (fromKeyboard || ItemTree.holds(pager, focused)) && !ItemTree.holds(shown, focused))
            rest.holdIn(shown)
        livePage = shownPage
    }

    KeyboardRest {
        id: rest
    }

    // The page in view takes input once its bindings have seen the new page.
    onShownPageChanged: afterShown.restart()

    Timer {
        id: afterShown
        interval: 0
        onTriggered: root.handOver()
    }
}
