import QtQuick
import Tavrimo.Kit

// One quiz mode: its icon, and beside it the title above the description.
CardTile {
    id: root

    required property var modelData
    signal started()

    tappable: true
    padding: 16
    accessibleName: modelData.title
    implicitHeight: Math.max(icon.height, texts.implicitHeight) + 2 * padding
    onTapped: root.started()

    Image {
        id: icon
        width: 48
        height: 48
        sourceSize.width: 48
        sourceSize.height: 48
        source: root.modelData.icon
    }

    Column {
        id: texts
        x: icon.width + 16
        width: parent.width - x
        spacing: 4

        TvText {
            width: parent.width
            wrapMode: Text.Wrap
            text: root.modelData.title
            textStyle: ThemeAccessor.newTextStyles.heading.heading5
            color: ThemeAccessor.colors.text.primary
        }

        TvText {
            width: parent.width
            wrapMode: Text.Wrap
            text: root.modelData.description
            textStyle: ThemeAccessor.newTextStyles.body.body3
            color: ThemeAccessor.colors.text.secondary
        }
    }
}
