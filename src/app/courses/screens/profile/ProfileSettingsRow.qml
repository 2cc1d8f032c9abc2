import QtQuick
import Tavrimo.Kit

// A row of the small layout's settings card: icon, texts and the chevron; the whole row is tappable.
Item {
    id: root

    property url iconSource
    property string title
    property string subtitle
    property bool hasSubtitle: false

    signal tapped()

    implicitHeight: Math.max(texts.implicitHeight, 30) + 16

    Rectangle {
        anchors.fill: parent
        visible: tap.pressed
        color: Qt.rgba(ThemeAccessor.colors.text.primary.r, ThemeAccessor.colors.text.primary.g,
                       ThemeAccessor.colors.text.primary.b, 0.08)
    }

    ProfileRowTexts {
        id: texts
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 32 - 24 - 8
        iconSource: root.iconSource
        title: root.title
        subtitle: root.subtitle
        hasSubtitle: root.hasSubtitle
    }

    ProfileRowChevron {
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
    }

    ClickHandler {
        id: tap
        onTapped: root.tapped()
    }

    FocusRing {
        radius: 8
        accessibleName: root.title
        onActivated: root.tapped()
    }
}
