pragma ComponentBehavior: Bound

import QtQuick

// The large layout's grid: tiles two per row in order, each row as tall as its taller tile; a last
// single tile leaves the right half empty. Too narrow for two tiles whose titles keep their words
// whole, it puts one tile on each row.
Column {
    id: root

    // Each tile: {action, title, icon, subtitle, hasSubtitle, chevron}.
    property var tiles: []
    readonly property int columns: (width - 12) / 2 >= minTileWidth ? 2 : 1
    // Room for the icon, the chevron and a title's longest word.
    readonly property real minTileWidth: 300

    signal tileTapped(string action)

    spacing: 12

    Repeater {
        model: Math.ceil(root.tiles.length / root.columns)

        Item {
            id: gridRow

            required property int index
            readonly property real cellWidth: (root.width - 12 * (root.columns - 1)) / root.columns
            readonly property int first: index * root.columns

            width: root.width
            height: Math.max(left.implicitHeight, right.visible ? right.implicitHeight : 0)

            ProfileRowTile {
                id: left
                width: gridRow.cellWidth
                height: gridRow.height
                // A row on its way out, as the list or the columns change, may outlive its tiles for a moment.
                tile: root.tiles[gridRow.first] ?? ({})
                onTileTapped: action => root.tileTapped(action)
            }

            ProfileRowTile {
                id: right
                x: gridRow.cellWidth + 12
                width: gridRow.cellWidth
                height: gridRow.height
                visible: root.columns === 2 && gridRow.first + 1 < root.tiles.length
                tile: visible ? root.tiles[gridRow.first + 1] ?? ({}) : ({})
                onTileTapped: action => root.tileTapped(action)
            }
        }
    }
}
