import QtQuick
import Tavrimo.Kit

// One section of a case's condition: its title and its text with images.
Column {
    id: root

    property string title
    property string text

    signal imageOpened(url source, string heroTag)

    topPadding: 16
    spacing: 5

    TextWithImagesWidget {
        width: root.width
        text: root.title
        textStyle: ThemeAccessor.newTextStyles.heading.heading4
        onImageOpened: (source, heroTag) => root.imageOpened(source, heroTag)
    }

    TextWithImagesWidget {
        width: root.width
        text: root.text
        textStyle: ThemeAccessor.newTextStyles.body.body2
        onImageOpened: (source, heroTag) => root.imageOpened(source, heroTag)
    }
}
