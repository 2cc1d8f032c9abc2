import QtQuick
import Tavrimo.Kit

// A single-colour vector icon painted in `color`; needs the "tinted" image provider on the engine.
Item {
    id: root

    property url iconSource
    property color color: ThemeAccessor.colors.text.primary

    implicitWidth: 24
    implicitHeight: 24

    Image {
        anchors.fill: parent
        sourceSize.width: root.width
        sourceSize.height: root.height
        source: String(root.iconSource) === "" ? ""
                : "image://tinted/" + encodeURIComponent(String(root.color)) + "/"
                  + encodeURIComponent(String(root.iconSource))
    }
}
