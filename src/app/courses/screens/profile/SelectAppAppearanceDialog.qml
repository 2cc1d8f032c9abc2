pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tavrimo.Kit

// The colour scheme choice; a tap only moves the mark, "Применить" answers with it.
RawMaterialDialog {
    id: root

    property AppRouter router
    // "light", "dark" or "system"; the mark starts on it.
    property string appearance: "system"

    title: "Оформление"
    content: ColumnLayout {
        Layout.fillWidth: true
        spacing: 0

        Repeater {
            model: [
                { value: "light", label: "Светлая тема", icon: "qrc:/assets/profile/sun.svg" },
                { value: "dark", label: "Темная тема", icon: "qrc:/assets/profile/moon.svg" },
                { value: "system", label: "Как в системе", icon: "qrc:/assets/profile/phone.svg" }
            ]

            ColumnLayout {
                id: option

                required property var modelData

                Layout.fillWidth: true
                spacing: 0

                MaterialDialogRadioTile {
                    objectName: "appearance_" + option.modelData.value
                    Layout.fillWidth: true
                    label: option.modelData.label
                    iconSource: option.modelData.icon
                    value: option.modelData.value
                    groupValue: root.appearance
                    // Tapping the marked row keeps the mark: one scheme is always chosen.
                    onChanged: root.appearance = option.modelData.value
                }

                DialogDivider {}
            }
        }
    }
    actions: [
        DialogActionButton {
            objectName: "apply"
            title: "Применить"
            color: ThemeAccessor.colors.accent
            onTapped: root.router.back(root.appearance)
        }
    ]
}
