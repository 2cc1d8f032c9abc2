import QtQuick
import Tavrimo.Kit

// A title row that opens and closes what lies under it; the chevron points up while it is open.
Item {
    id: root

    property string title
    property bool expanded: true
    property var textStyle: ThemeAccessor.newTextStyles.heading.heading3

    signal toggled()

    implicitHeight: Math.max(48, label.implicitHeight + 16)

    TvText {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - chevron.width - 8
        text: root.title
        textStyle: root.textStyle
        color: ThemeAccessor.colors.text.primary
        wrapMode: Text.Wrap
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
        accessibleName: root.title
        onActivated: root.toggled()
    }
}
