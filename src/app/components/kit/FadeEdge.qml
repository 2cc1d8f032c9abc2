import QtQuick

// A strip that fades from `color` at the edge to transparent towards the content; it lets touches through.
Rectangle {
    id: root

    property real extent: 24
    property bool opaqueAtTop: true

    width: parent.width
    height: extent

    gradient: Gradient {
        GradientStop { position: 0; color: root.opaqueAtTop ? root.color : Qt.rgba(root.color.r, root.color.g, root.color.b, 0) }
        GradientStop { position: 1; color: root.opaqueAtTop ? Qt.rgba(root.color.r, root.color.g, root.color.b, 0) : root.color }
    }
}
