pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo

// Rows grouped in one card, split by inset dividers; a tap reports the row's index.
Item {
    id: root

    property list<Component> rows
    property bool tappable: false

    signal tapped(int index)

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
            topPadding: root.rows.length >= 2 ? 4 : 0
            bottomPadding: topPadding

            Repeater {
                model: root.rows.length

                Column {
                    id: tableRow
                    required property int index
                    width: column.width

                    Rectangle {
                        x: 62
                        width: parent.width - 62 - 20
                        height: 1
                        visible: tableRow.index > 0
                        color: ThemeAccessor.colors.background.divider
                    }

                    Item {
                        width: parent.width
                        height: row.implicitHeight

                        Rectangle {
                            anchors.fill: parent
                            visible: rowTap.pressed
                            color: Qt.rgba(ThemeAccessor.colors.text.primary.r, ThemeAccessor.colors.text.primary.g,
                                           ThemeAccessor.colors.text.primary.b, 0.08)
                        }

                        Loader {
                            id: row
                            width: parent.width
                            sourceComponent: root.rows[tableRow.index]
                        }

                        TapHandler {
                            id: rowTap
                            enabled: root.tappable
                            onTapped: root.tapped(tableRow.index)
                        }
                    }
                }
            }
        }
    }
}
