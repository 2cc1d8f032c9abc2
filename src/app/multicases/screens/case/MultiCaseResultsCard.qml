import QtQuick
import Tavrimo.Kit

// The result of an answered question: its heading, and its body that folds under it.
CardTile {
    id: root

    property string heading
    property string body
    property bool collapsed: false

    signal imageOpened(url source, string heroTag)

    padding: 16

    Column {
        width: parent.width

        SectionHeader {
            objectName: "resultHeader"
            width: parent.width
            title: root.heading
            expanded: !root.collapsed
            textStyle: ThemeAccessor.newTextStyles.heading.heading4
            onToggled: root.collapsed = !root.collapsed
            onImageOpened: (source, heroTag) => root.imageOpened(source, heroTag)
        }

        CollapsableSection {
            width: parent.width
            expanded: !root.collapsed

            TextWithImagesWidget {
                objectName: "resultBody"
                width: parent.width
                text: root.body
                textStyle: ThemeAccessor.newTextStyles.body.body2
                onImageOpened: (source, heroTag) => root.imageOpened(source, heroTag)
            }
        }
    }
}
