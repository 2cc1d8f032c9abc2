pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo

// The large layout's grid: tiles two per row in order, each row as tall as its taller tile; a last
// single tile leaves the right half empty.
Column {
    id: root

    // Each tile: {action, title, icon, subtitle, hasSubtitle, chevron}.
    property var tiles: []

    signal tileTapped(string action)

    spacing: 12

    Repeater {
        model: Math.ceil(root.tiles.length / 2)

        Item {
            id: gridRow

            required property int index
            readonly property real cellWidth: (root.width - 12) / 2

            width: root.width
            height: Math.max(left.implicitHeight, right.visible ? right.implicitHeight : 0)

            ProfileRowTile {
                id: left
                width: gridRow.cellWidth
                height: gridRow.height
                tile: root.tiles[gridRow.index * 2]
                onTileTapped: action => root.tileTapped(action)
            }

            ProfileRowTile {
                id: right
                x: gridRow.cellWidth + 12
                width: gridRow.cellWidth
                height: gridRow.height
                visible: gridRow.index * 2 + 1 < root.tiles.length
                tile: visible ? root.tiles[gridRow.index * 2 + 1] : ({})
                onTileTapped: action => root.tileTapped(action)
            }
        }
    }
}
