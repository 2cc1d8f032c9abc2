import QtQuick
import QtQuick.Controls.Basic
import Tavrimo.Kit

// A field that holds a value the user may keep (a count, a time, an address). Reached by keys it selects its text,
// as fields on the desktop do: typing replaces the value and passing through keeps it. A click places the cursor.
TextField {
    activeFocusOnTab: true
    selectionColor: ThemeAccessor.colors.primary
    selectedTextColor: ThemeAccessor.colors.text.onPrimary

    onActiveFocusChanged: {
        if (activeFocus && (focusReason === Qt.TabFocusReason || focusReason === Qt.BacktabFocusReason
                            || focusReason === Qt.ShortcutFocusReason))
            selectAll()
    }
}
