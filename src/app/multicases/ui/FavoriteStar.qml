import QtQuick
import Tavrimo.Kit

// The case's favourite star: filled while the case is a favourite. It changes when the stored
// favourites do, not at the press.
BarIconButton {
    property bool isFavorite

    iconSource: isFavorite ? "qrc:/assets/icons/star.svg" : "qrc:/assets/icons/star_outline.svg"
    accessibleName: isFavorite ? "Убрать из избранного" : "Добавить в избранное"
}
