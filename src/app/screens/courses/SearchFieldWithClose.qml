import QtQuick
import QtQuick.Layouts
import Tavrimo

// The small app bar's search: the field, which takes the focus when shown, and a close button.
RowLayout {
    id: root

    signal edited(string text)
    signal closed()

    spacing: 4

    TransparentTextField {
        objectName: "searchField"
        Layout.fillWidth: true
        Accessible.name: "Поиск"
        onTextEdited: root.edited(text)
    }

    BarIconButton {
        objectName: "closeSearch"
        iconSource: "qrc:/assets/icons/close.svg"
        iconColor: "white"
        Accessible.name: "Закрыть поиск"
        onClicked: root.closed()
    }
}
