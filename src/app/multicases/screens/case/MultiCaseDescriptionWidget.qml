import QtQuick
import Tavrimo.Kit

// The case's condition on small layouts: a card that starts open and folds under its title.
CardTile {
    id: root

    property int number
    property var sections: []
    property bool collapsed: false

    signal imageOpened(url source, string heroTag)

    padding: 16

    Column {
        width: parent.width

        SectionHeader {
            objectName: "conditionHeader"
            width: parent.width
            title: "Ситуационная задача №" + root.number
            expanded: !root.collapsed
            onToggled: root.collapsed = !root.collapsed
        }

        CollapsableSection {
            width: parent.width
            expanded: !root.collapsed

            MultiCaseSections {
                width: parent.width
                sections: root.sections
                onImageOpened: (source, heroTag) => root.imageOpened(source, heroTag)
            }
        }
    }
}
