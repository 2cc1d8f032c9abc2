import QtQuick
import Tavrimo.Kit

// The card frame: a 1-px border, radius 12, and an optional tap with a pressed shade.
Rectangle {
    id: root

    property bool tappable: false
    property real padding: 0
    // What a tappable card opens, for assistive tools.
    property string accessibleName
    default property alias content: holder.data

    signal tapped()

    implicitWidth: holder.childrenRect.width + 2 * padding
    implicitHeight: holder.childrenRect.height + 2 * padding
    radius: 12
    color: ThemeAccessor.colors.background.card
    border.width: 1
    border.color: ThemeAccessor.colors.background.divider

    Rectangle {
        anchors.fill: parent
        anchors.margins: 1
        radius: 11
        visible: tap.pressed
        color: Qt.rgba(ThemeAccessor.colors.text.primary.r, ThemeAccessor.colors.text.primary.g,
                       ThemeAccessor.colors.text.primary.b, 0.08)
    }

    FocusRing {
        radius: root.radius
        enabled: root.tappable
        accessibleName: root.accessibleName
        onActivated: root.tapped()
    }

    Item {
        id: holder
        anchors.fill: parent
        anchors.margins: root.padding
    }

    ClickHandler {
        id: tap
        enabled: root.tappable
        onTapped: root.tapped()
    }
}
