import QtQuick
import Tavrimo

// A page with one tile, centred on `spot`, that asks to open a route when tapped.
Rectangle {
    id: page

    property string title
    property point spot: Qt.point(100, 100)

    signal openAsked()

    color: "#2E7D32"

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
