pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavrimo.Kit

// The white search field of large headers, with a clear button at its end.
Rectangle {
    id: root

    property alias text: field.text
    property alias field: field

    signal edited(string text)
    signal cleared()

    // Gives way to the header's title down to this width.
    Layout.fillWidth: true
    Layout.minimumWidth: 200
    implicitWidth: 420
    implicitHeight: 44
    radius: 28
    color: ThemeAccessor.colors.background.searchPill

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        spacing: 8

        TextField {
            id: field
            objectName: "searchField"
            Layout.fillWidth: true
            padding: 0
            background: null
            font: ThemeAccessor.newTextStyles.body.body3.font
            color: ThemeAccessor.colors.text.searchPill
            verticalAlignment: TextInput.AlignVCenter
            cursorDelegate: Rectangle {
                width: 2
                color: ThemeAccessor.colors.primary
                visible: field.activeFocus
            }
            Accessible.name: "Поиск"
            onTextEdited: root.edited(text)
        }

        TintedIcon {
            objectName: "clearSearch"
            implicitWidth: 22
            implicitHeight: 22
            iconSource: "qrc:/assets/icons/close.svg"
            color: ThemeAccessor.colors.primary

            ClickHandler {
                onTapped: root.cleared()
            }

            FocusRing {
                radius: 11
                accessibleName: "Очистить поиск"
                onActivated: root.cleared()
            }
        }
    }
}
