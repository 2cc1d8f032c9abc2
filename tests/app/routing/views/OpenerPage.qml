import QtQuick
import Tavrimo

// A page with one tile, centred on `spot`, that asks to open a route when tapped, and one that takes the keyboard
// and asks the same only when `holderOpens`.
Rectangle {
    id: page

    property string title
    property point spot: Qt.point(100, 100)
    property bool holderOpens: false

    signal openAsked()

    color: "#2E7D32"

    // A control that can hold the keyboard while the mouse clicks the tile.
    CardTile {
        objectName: "keyboardHolder"
        x: 500
        y: 400
        width: 160
        height: 60
        tappable: true
        onTapped: {
            if (page.holderOpens)
                page.openAsked()
        }
    }

    CardTile {
        objectName: "opener"
        x: page.spot.x - width / 2
        y: page.spot.y - height / 2
        width: 160
        height: 60
        tappable: true
        onTapped: page.openAsked()
    }
}
