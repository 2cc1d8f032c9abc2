import QtQuick

// Where the keyboard rests on a page that holds it as a whole (a question just turned to): no control
// has it and no ring shows, so no stray key answers anything unread, while the arrows still reach the
// page's owner. Tab goes on from the page's start to its first control and Shift+Tab to what stands
// before the page: from an item that is no Tab stop, Qt would start again at the window's first control.
Item {
    id: root

    // Moves the keyboard here, inside `page`.
    function holdIn(page) {
        parent = page
        forceActiveFocus(Qt.OtherFocusReason)
    }

    Keys.onPressed: event => {
        const back = event.key === Qt.Key_Backtab
                   || (event.key === Qt.Key_Tab && (event.modifiers & Qt.ShiftModifier))
        if ((!back && event.key !== Qt.Key_Tab) || (event.modifiers & (Qt.ControlModifier | Qt.AltModifier)))
            return
        const next = parent.nextItemInFocusChain(!back)
        if (!next)
            return
        event.accepted = true
        next.forceActiveFocus(back ? Qt.BacktabFocusReason : Qt.TabFocusReason)
    }
}
