pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Kit

// The small layout's list card: rows in order, thin dividers between neighbours.
Item {
    id: root

    // Each row: {action, title, icon, subtitle, hasSubtitle}.
    property var rows: []

    signal rowTapped(string action)

    implicitHeight: card.height

    CardTile {
        id: card
        x: 16
        width: root.width - 32
        height: column.implicitHeight + 2
        padding: 1

        Column {
            id: column
            width: card.width - 2
            topPadding: 4
            bottomPadding: 4

            Repeater {
                model: root.rows

                Column {
                    id: entry

                    required property var modelData
                    required property int index

                    width: column.width

                    Rectangle {
                        visible: entry.index > 0
                        x: 62
                        width: parent.width - 62 - 20
                        height: 1
                        color: ThemeAccessor.colors.background.divider
                    }

                    ProfileSettingsRow {
                        objectName: "row_" + entry.modelData.action
                        width: parent.width
                        iconSource: entry.modelData.icon
                        title: entry.modelData.title
                        subtitle: entry.modelData.subtitle
                        hasSubtitle: entry.modelData.hasSubtitle
                        onTapped: root.rowTapped(entry.modelData.action)
                    }
                }
            }
        }
    }
}
