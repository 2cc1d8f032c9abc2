import QtQuick
import Tavrimo.Kit

// The outline the kit draws around whatever has the keyboard; it fills its parent, grown by `outset`.
Rectangle {
    // Corner radius of what the outline surrounds.
    property real cornerRadius: 0
    // How far the outline lies outside its parent; negative draws it inside.
    property real outset: 3

    anchors.fill: parent
    anchors.margins: -outset
    radius: Math.max(0, cornerRadius + outset)
    color: "transparent"
    border.width: 2
    border.color: ThemeAccessor.colors.primary
}
