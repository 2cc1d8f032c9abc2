import QtQuick
import Tavrimo.Kit

// A tappable card of the large layout's grid holding one settings or support entry.
CardTile {
    id: root

    property var tile: ({})

    signal tileTapped(string action)

    objectName: "tile_" + (tile.action ?? "")
    tappable: true
    accessibleName: tile.title ?? ""
    implicitHeight: Math.max(texts.implicitHeight, 30) + 28
    onTapped: root.tileTapped(root.tile.action)

    ProfileRowTexts {
        id: texts
        x: 16
        y: (root.height - height) / 2
        width: root.width - 32 - (chevron.visible ? 32 : 0)
        iconSource: root.tile.icon ?? ""
        title: root.tile.title ?? ""
        subtitle: root.tile.subtitle ?? ""
        hasSubtitle: root.tile.hasSubtitle ?? false
    }

    ProfileRowChevron {
        id: chevron
        x: root.width - 16 - width
        y: (root.height - height) / 2
        visible: root.tile.chevron ?? false
    }
}
