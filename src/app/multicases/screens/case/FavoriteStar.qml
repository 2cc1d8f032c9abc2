import QtQuick
import Tavrimo.Kit

// The case's favourite star: filled while the case is a favourite. It changes when the stored
// favourites do, not at the press; the second click of a double click, aimed at the star before it
// changed, is held back so it does not undo the first.
BarIconButton {
    id: root

    property bool isFavorite

    iconSource: isFavorite ? "qrc:/assets/icons/star.svg" : "qrc:/assets/icons/star_outline.svg"
    accessibleName: isFavorite ? "Убрать из избранного" : "Добавить в избранное"

    PressGuard {
        anchors.fill: parent
        z: 1
        meaning: root.isFavorite
    }
}
