pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Kit

// Rows grouped in one card, split by inset dividers; a tap (or Enter/Space on a focused row) reports the row's index.
Item {
    id: root

    property list<Component> rows
    // Each row's name for assistive tools, by index.
    property list<string> rowNames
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
                    id: entry
                    required property int index
                    readonly property bool first: index === 0
                    readonly property bool last: index === root.rows.length - 1
                    width: column.width

                    Rectangle {
                        x: 62
                        width: parent.width - 62 - 20
                        height: 1
                        visible: !entry.first
                        color: ThemeAccessor.colors.background.divider
                    }

                    Item {
                        width: parent.width
                        height: row.implicitHeight

                        // The pressed shade follows the card's inner corners on the outer rows; it is opaque, so
                        // the square patches that keep the inner corners square do not darken where they overlap.
                        Item {
                            id: shade
                            readonly property real cornerRadius: 11 - column.topPadding
                            readonly property color color: Qt.tint(ThemeAccessor.colors.background.card,
                                Qt.rgba(ThemeAccessor.colors.text.primary.r, ThemeAccessor.colors.text.primary.g,
                                        ThemeAccessor.colors.text.primary.b, 0.08))
                            anchors.fill: parent
                            visible: rowTap.pressed

                            Rectangle {
                                anchors.fill: parent
                                radius: entry.first || entry.last ? shade.cornerRadius : 0
                                color: shade.color
                            }

                            Rectangle {
                                width: parent.width
                                height: parent.height / 2
                                visible: !entry.first
                                color: shade.color
                            }

                            Rectangle {
                                y: parent.height / 2
                                width: parent.width
                                height: parent.height / 2
                                visible: !entry.last
                                color: shade.color
                            }
                        }

                        BoundLoader {
                            id: row
                            width: parent.width
                            sourceComponent: root.rows[entry.index]
                        }

                        ClickHandler {
                            id: rowTap
                            enabled: root.tappable
                            onTapped: root.tapped(entry.index)
                        }

                        FocusRing {
                            radius: entry.first || entry.last ? shade.cornerRadius : 0
                            outset: -1
                            enabled: root.tappable
                            accessibleName: entry.index < root.rowNames.length ? root.rowNames[entry.index] : ""
                            onActivated: root.tapped(entry.index)
                        }
                    }
                }
            }
        }
    }
}
