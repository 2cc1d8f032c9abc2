import QtQuick
import Tavrimo

// A page covered edge to edge with tappable cards, each built on a TapHandler; `taps` counts
// every tap any of them takes.
Rectangle {
    id: page

    property string title
    property int taps: 0

    color: "#2E7D32"

    Grid {
        anchors.fill: parent
        columns: 6

        Repeater {
            model: 60

            CardTile {
                width: page.width / 6
                height: page.height / 10
                tappable: true
                onTapped: page.taps += 1
            }
        }
    }
}
