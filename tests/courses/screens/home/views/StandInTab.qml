import QtQuick
import Tavrimo

// A home tab's stand-in: the small layout's scaffold with the streak button the home hands every tab, and
// the title in the middle, so a test sees which tab is shown.
Item {
    id: root

    required property string title
    property var streakButton: null

    NativeScaffold {
        anchors.fill: parent
        title: root.title
        streakButton: root.streakButton

        TvText {
            objectName: "standInTitle"
            anchors.centerIn: parent
            text: root.title
            color: ThemeAccessor.colors.text.primary
        }
    }
}
