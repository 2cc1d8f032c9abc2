import QtQuick
import Tavrimo.Kit

// The keyboard in a list of cards. Up and Down move it to the card above or below (a grid's next row),
// Left and Right to the card beside: give the list `Keys.onPressed: event => keyboard.step(event)`.
// Its cards keep the keyboard as they go and come (ListKeyboardKeeper).
QtObject {
    id: root

    required property Item view

    readonly property ListKeyboardKeeper keeper: ListKeyboardKeeper {
        view: root.view
        isRow: item => item instanceof CardTile && item.tappable
    }

    function step(event) {
        const across = event.key === Qt.Key_Left || event.key === Qt.Key_Right
        if (!across && event.key !== Qt.Key_Up && event.key !== Qt.Key_Down)
            return
        const from = root.keeper.rowOf(root.view.Window.activeFocusItem)
        if (!from)
            return
        const place = card => card.mapToItem(root.keeper.content, 0, 0)
        const start = place(from)
        const forward = event.key === Qt.Key_Down || event.key === Qt.Key_Right
        let best = null
        let bestDistance = Infinity
        for (const card of root.keeper.rows()) {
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
        root.keeper.firstControlIn(best).forceActiveFocus(Qt.TabFocusReason)
    }
}
