import QtQuick
import Tavrimo.Kit

// The large panel's content: "Задача №" with the favourite star, then every section, never folded.
Column {
    id: root

    property int number
    property var sections: []
    property bool isFavorite

    signal favoriteToggled()
    signal imageOpened(url source, string heroTag)

    Item {
        width: root.width
        height: Math.max(star.height, title.implicitHeight)

        TvText {
            id: title
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - star.width - 8
            text: "Задача №" + root.number
            textStyle: ThemeAccessor.newTextStyles.heading.heading2
            color: ThemeAccessor.colors.text.primary
            wrapMode: Text.Wrap
        }

        FavoriteStar {
            id: star
            objectName: "favoriteStar"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            isFavorite: root.isFavorite
            iconColor: ThemeAccessor.colors.primary
            onClicked: root.favoriteToggled()
        }
    }

    MultiCaseSections {
        width: root.width
        sections: root.sections
        onImageOpened: (source, heroTag) => root.imageOpened(source, heroTag)
    }
}
