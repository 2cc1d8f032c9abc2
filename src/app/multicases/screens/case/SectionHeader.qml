import QtQuick
import Tavrimo.Kit

// A title row that opens and closes what lies under it; the chevron points up while it is open. The title is
// content text, drawn with its raised and lowered figures and images.
Item {
    id: root

    property string title
    property bool expanded: true
    property var textStyle: ThemeAccessor.newTextStyles.heading.heading3

    signal toggled()
    signal imageOpened(url source, string heroTag)

    implicitHeight: Math.max(48, label.implicitHeight + 16)

    TextWithImagesWidget {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - chevron.width - 8
        text: root.title
        textStyle: root.textStyle
        color: ThemeAccessor.colors.text.primary
        onImageOpened: (source, heroTag) => root.imageOpened(source, heroTag)
    }

    TintedIcon {
        id: chevron
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        iconSource: "qrc:/assets/multicases/chevron_down.svg"
        color: ThemeAccessor.colors.text.secondary
        rotation: root.expanded ? 180 : 0
    }

    ClickHandler {
        onTapped: root.toggled()
    }

    FocusRing {
        radius: 8
        outset: 0
        accessibleName: RichTextFormatter.plainText(root.title)
        onActivated: root.toggled()
    }
}
