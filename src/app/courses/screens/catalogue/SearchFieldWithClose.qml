import QtQuick
import QtQuick.Layouts
import Tavrimo.Kit

// The small app bar's search: the field, which takes the focus when shown, and a close button.
RowLayout {
    id: root

    signal edited(string text)
    signal closed()

    spacing: 4

    // Escape closes the search before it would leave the page.
    Keys.onShortcutOverride: event => event.accepted = event.key === Qt.Key_Escape
    Keys.onEscapePressed: root.closed()

    TransparentTextField {
        objectName: "searchField"
        Layout.fillWidth: true
        Accessible.name: "Поиск"
        onTextEdited: root.edited(text)
    }

    BarIconButton {
        objectName: "closeSearch"
        iconSource: "qrc:/assets/icons/close.svg"
        accessibleName: "Закрыть поиск"
        onClicked: root.closed()
    }
}
