import QtQuick
import Tavrimo.Kit

// A 150 × 150 picture of an empty, failed or busy page in the theme's colours: a soft disc, the
// drawing "assets/images/<name>.svg" in the main colour and its details "<name>_accent.svg" in
// the accent colour.
Item {
    id: root

    required property string name

    implicitWidth: 150
    implicitHeight: 150

    Rectangle {
        anchors.centerIn: parent
        width: parent.width * 0.8
        height: width
        radius: width / 2
        color: Qt.rgba(ThemeAccessor.colors.primary.r, ThemeAccessor.colors.primary.g,
                       ThemeAccessor.colors.primary.b, 0.12)
    }

    TintedIcon {
        anchors.fill: parent
        iconSource: "qrc:/assets/images/" + root.name + ".svg"
        color: ThemeAccessor.colors.primary
    }

    TintedIcon {
        anchors.fill: parent
        iconSource: "qrc:/assets/images/" + root.name + "_accent.svg"
        color: ThemeAccessor.colors.accent
    }
}
