import QtQuick
import Tavrimo.Kit

// A tappable card with a 30 × 30 icon and a title.
CardTile {
    id: root

    property url iconSource
    property string title

    tappable: true
    accessibleName: title
    implicitHeight: Math.max(52, label.implicitHeight + 24)

    Image {
        id: icon
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 30
        height: 30
        sourceSize.width: 30
        sourceSize.height: 30
        source: root.iconSource
    }

    TvText {
        id: label
        objectName: "materialTitle"
        x: icon.x + icon.width + 12
        width: root.width - x - 12
        anchors.verticalCenter: parent.verticalCenter
        text: root.title
        textStyle: ThemeAccessor.textStyles.style13
        color: ThemeAccessor.colors.text.primary
        wrapMode: Text.Wrap
    }
}
