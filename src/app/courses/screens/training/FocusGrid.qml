import QtQuick

// A grid of focusable cells that arrow keys move through: left and right by one, up and down by a
// row. Each cell offers `takeFocus()` and the read-only `hasFocus`.
Item {
    id: root

    property int columns: 1
    // The Repeater that makes the cells.
    property Repeater cells

    function focusedIndex() {
        for (let i = 0; i < cells.count; ++i) {
            const cell = cells.itemAt(i)
            if (cell && cell.hasFocus)
                return i
        }
        return -1
    }

    function moveFocus(step, event) {
        const from = focusedIndex()
        const to = from + step
        if (from < 0 || to < 0 || to >= cells.count)
            return
        event.accepted = true
        cells.itemAt(to).takeFocus()
    }

    Keys.onLeftPressed: event => moveFocus(-1, event)
    Keys.onRightPressed: event => moveFocus(1, event)
    Keys.onUpPressed: event => moveFocus(-columns, event)
    Keys.onDownPressed: event => moveFocus(columns, event)
}
