import QtQuick
import Tavrimo.Kit

// The keyboard in a list of cards. Up and Down move it to the card above or below (a grid's next row),
// Left and Right to the card beside: give the list `Keys.onPressed: event => keyboard.step(event)`.
// A list makes its cards anew whenever its rows change (a star, a result), and the control that had the
// keyboard goes with its old card: the keyboard then moves to the same control of the new card.
QtObject {
    id: root

    required property Item view

    // The object names from the view down to the control that has the keyboard.
    property var focusPath: []

    readonly property Connections focusWatch: Connections {
        target: root.view.Window.window
        function onActiveFocusItemChanged() { root.follow() }
    }

    function cardOf(item) {
        for (let up = item; up && up !== root.view; up = up.parent) {
            if (up instanceof CardTile && up.tappable)
                return up
        }
        return null
    }

    function follow() {
        const item = root.view.Window.activeFocusItem
        // Losing its focused control, the list keeps the keyboard itself or hands it to a new card.
        if (item && item.activeFocusOnTab && ItemTree.holds(root.view, item)) {
            const names = []
            for (let up = item; up && up !== root.view; up = up.parent) {
                if (up.objectName !== "")
                    names.unshift(up.objectName)
            }
            root.focusPath = names
        } else if (root.focusPath.length > 0) {
            // The new cards are made in the same turn as the old ones go.
            Qt.callLater(root.restore)
        }
    }

    function restore() {
        const now = root.view.Window.activeFocusItem
        // A scope around the view is where the keyboard falls back to when its control goes.
        const fellBack = !now || ItemTree.holds(now, root.view)
                || (ItemTree.holds(root.view, now) && !now.activeFocusOnTab)
        // Otherwise the user moved the keyboard, or a page opened above this one took it.
        if (!fellBack || !root.view.visible) {
            root.focusPath = []
            return
        }
        let found = root.view
        for (const name of root.focusPath) {
            found = root.named(found, name)
            if (!found)
                return
        }
        root.firstControlIn(found)?.forceActiveFocus(Qt.TabFocusReason)
    }

    function named(under, name) {
        for (let i = 0; i < under.children.length; ++i) {
            const child = under.children[i]
            if (!child.visible)
                continue
            if (child.objectName === name)
                return child
            const deeper = root.named(child, name)
            if (deeper)
                return deeper
        }
        return null
    }

    function firstControlIn(item) {
        if (item.activeFocusOnTab && item.visible)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            const control = root.firstControlIn(child)
            if (control)
                return control
        }
        return null
    }

    // The tappable cards the view has made, with their places in its content.
    function cards(under, into) {
        for (let i = 0; i < under.children.length; ++i) {
            const child = under.children[i]
            if (!child.visible)
                continue
            if (child instanceof CardTile && child.tappable)
                into.push(child)
            else
                root.cards(child, into)
        }
        return into
    }

    function step(event) {
        const across = event.key === Qt.Key_Left || event.key === Qt.Key_Right
        if (!across && event.key !== Qt.Key_Up && event.key !== Qt.Key_Down)
            return
        const from = root.cardOf(root.view.Window.activeFocusItem)
        if (!from)
            return
        const content = (root.view as Flickable)?.contentItem ?? root.view
        const place = card => card.mapToItem(content, 0, 0)
        const start = place(from)
        const forward = event.key === Qt.Key_Down || event.key === Qt.Key_Right
        let best = null
        let bestDistance = Infinity
        for (const card of root.cards(content, [])) {
            const at = place(card)
            const sameRow = Math.abs(at.y - start.y) < 1
            const sameColumn = at.x < start.x + from.width && start.x < at.x + card.width
            const ahead = across ? at.x - start.x : at.y - start.y
            if (card === from || (across ? !sameRow : !sameColumn) || (forward ? ahead <= 0 : ahead >= 0))
                continue
            const distance = Math.abs(ahead)
            if (distance < bestDistance) {
                best = card
                bestDistance = distance
            }
        }
        if (!best)
            return
        event.accepted = true
        root.firstControlIn(best).forceActiveFocus(Qt.TabFocusReason)
    }
}
