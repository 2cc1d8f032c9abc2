import QtQuick
import Tavrimo.Kit

// A month arrow of the calendar; hidden arrows keep their place and take no taps.
Item {
    id: root

    property url iconSource
    property string accessibleName
    property bool shown: true

    signal tapped()

    implicitWidth: 40
    implicitHeight: 40
    opacity: shown ? 1 : 0
    enabled: shown

    TintedIcon {
        anchors.centerIn: parent
        width: 24
        height: 24
        iconSource: root.iconSource
        color: ThemeAccessor.colors.text.primary
    }

    FocusRing {
        radius: 20
        accessibleName: root.accessibleName
        onActivated: root.tapped()
    }

    ClickHandler {
        onTapped: root.tapped()
    }
}
