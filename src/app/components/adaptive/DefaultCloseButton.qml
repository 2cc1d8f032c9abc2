import QtQuick
import Tavrimo

// The back button of headers and app bars; shown only when there is a route to go back from.
BarIconButton {
    iconSource: "qrc:/assets/icons/back.svg"
    iconColor: "white"
}
