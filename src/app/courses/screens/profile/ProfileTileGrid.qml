pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Kit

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
            height: Math.max(left.implicitHeight, right.implicitHeight)

            ProfileRowTile {
                id: left
                width: gridRow.cellWidth
                height: gridRow.height
                tile: root.tiles[gridRow.first]
                onTileTapped: action => root.tileTapped(action)
            }

            // Made only where the row holds a second tile: a narrow grid has one a row.
            BoundLoader {
                id: right
                x: gridRow.cellWidth + 12
                width: gridRow.cellWidth
                height: gridRow.height
                active: root.columns === 2 && gridRow.first + 1 < root.tiles.length

                sourceComponent: ProfileRowTile {
                    // A list that has just lost its last tile is read once more before the loader lets it go.
                    tile: root.tiles[gridRow.first + 1] ?? ({})
                    onTileTapped: action => root.tileTapped(action)
                }
            }
        }
    }
}
