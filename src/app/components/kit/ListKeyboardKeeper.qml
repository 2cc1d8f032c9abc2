import QtQuick
import Tavrimo.Kit

// Keeps the keyboard on a list whose rows go and come. A list makes a row anew when it changes (a star, a
// result) and drops a removed one (a favourite taken off, a reminder deleted); the control that had the keyboard
// goes with its row, and Qt leaves the keyboard on no control: no ring, and the next Tab starts over at the
// window's first control. The keyboard then moves to the same control of the row made anew; with the row gone, to
// that control of the row now in its place (the next), else of the last row (the one before), else to the row's
// first control; with no row left, to the control before the list in the Tab order.
QtObject {
    id: root

    required property Item view
    // Whether an item of the list is one of its rows; by default the items the list lays out.
    property var isRow: item => item.parent === root.content
    readonly property Item content: (root.view as Flickable)?.contentItem ?? root.view

    // The object names from the view down to the control that has the keyboard, and from its row down.
    property var focusPath: []
    property var rowPath: []
    // The place of that row among the rows, in reading order.
    property int rowPlace: -1

    readonly property Connections focusWatch: Connections {
        target: root.view.Window.window
        function onActiveFocusItemChanged() { root.follow() }
    }

    function namesBetween(outer, item) {
        const names = []
        for (let up = item; up && up !== outer; up = up.parent) {
            if (up.objectName !== "")
                names.unshift(up.objectName)
        }
        return names
    }

    function rowOf(item) {
        for (let up = item; up && up !== root.view; up = up.parent) {
            if (root.isRow(up))
                return up
        }
        return null
    }

    function isControl(item) {
        return item.activeFocusOnTab && item.visible && item.enabled
    }

    function firstControlIn(item) {
        if (root.isControl(item))
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const control = root.firstControlIn(item.children[i])
            if (control)
                return control
        }
        return null
    }

    // The shown rows that hold a control, in reading order.
    function rows() {
        const found = []
        const collect = under => {
            for (let i = 0; i < under.children.length; ++i) {
                const child = under.children[i]
                if (!child.visible)
                    continue
                if (!root.isRow(child))
                    collect(child)
                else if (root.firstControlIn(child))
                    found.push(child)
            }
        }
        collect(root.content)
        const place = row => row.mapToItem(root.content, 0, 0)
        return found.sort((one, other) => {
            const a = place(one)
            const b = place(other)
            return Math.abs(a.y - b.y) >= 1 ? a.y - b.y : a.x - b.x
        })
    }

    function named(under, names) {
        let found = under
        for (const name of names) {
            found = root.namedBelow(found, name)
            if (!found)
                return null
        }
        return found
    }

    function namedBelow(under, name) {
        for (let i = 0; i < under.children.length; ++i) {
            const child = under.children[i]
            if (!child.visible)
                continue
            if (child.objectName === name)
                return child
            const deeper = root.namedBelow(child, name)
            if (deeper)
                return deeper
        }
        return null
    }

    function follow() {
        const item = root.view.Window.activeFocusItem
        if (item && item.activeFocusOnTab && ItemTree.holds(root.view, item)) {
            const row = root.rowOf(item)
            root.focusPath = root.namesBetween(root.view, item)
            root.rowPath = row ? root.namesBetween(row, item) : []
            root.rowPlace = row ? root.rows().indexOf(row) : -1
        } else if (root.focusPath.length > 0 || root.rowPlace >= 0) {
            // The rows made anew come in the same turn as the old ones go.
            Qt.callLater(root.restore)
        }
    }

    function inPlace() {
        const shown = root.rows()
        if (root.rowPlace < 0 || shown.length === 0)
            return null
        const row = shown[Math.min(root.rowPlace, shown.length - 1)]
        const same = root.named(row, root.rowPath)
        return (same ? root.firstControlIn(same) : null) ?? root.firstControlIn(row)
    }

    function restore() {
        const now = root.view.Window.activeFocusItem
        // A scope around the view is where the keyboard falls back to when its control goes.
        const fellBack = !now || ItemTree.holds(now, root.view)
                || (ItemTree.holds(root.view, now) && !now.activeFocusOnTab)
        // Otherwise the user moved the keyboard, or a page opened above this one took it.
        if (!fellBack) {
            root.focusPath = []
            root.rowPlace = -1
            return
        }
        let control = null
        if (root.view.visible) {
            const same = root.focusPath.length > 0 ? root.named(root.view, root.focusPath) : null
            control = (same ? root.firstControlIn(same) : null) ?? root.inPlace()
        }
        control = control ?? root.view.nextItemInFocusChain(false)
        control?.forceActiveFocus(Qt.TabFocusReason)
    }
}
