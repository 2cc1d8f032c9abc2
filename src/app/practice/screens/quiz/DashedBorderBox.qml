import QtQuick
import QtQuick.Shapes
import Tavrimo.Kit

// A dashed outline with rounded corners over its parent: dashes of 6 with gaps of 4, one wide,
// drawn half a point inside the edge so the line is not cut.
Shape {
    id: root

    property color outline: ThemeAccessor.colors.background.divider
    readonly property real radius: 10
    readonly property real inset: 0.5
    readonly property real rightEdge: width - inset
    readonly property real bottomEdge: height - inset

    anchors.fill: parent

    ShapePath {
        strokeColor: root.outline
        strokeWidth: 1
        fillColor: "transparent"
        strokeStyle: ShapePath.DashLine
        dashPattern: [6, 4]
        startX: root.inset + root.radius
        startY: root.inset

        PathLine { x: root.rightEdge - root.radius; y: root.inset }
        PathArc { x: root.rightEdge; y: root.inset + root.radius; radiusX: root.radius; radiusY: root.radius }
        PathLine { x: root.rightEdge; y: root.bottomEdge - root.radius }
        PathArc { x: root.rightEdge - root.radius; y: root.bottomEdge; radiusX: root.radius; radiusY: root.radius }
        PathLine { x: root.inset + root.radius; y: root.bottomEdge }
        PathArc { x: root.inset; y: root.bottomEdge - root.radius; radiusX: root.radius; radiusY: root.radius }
        PathLine { x: root.inset; y: root.inset + root.radius }
        PathArc { x: root.inset + root.radius; y: root.inset; radiusX: root.radius; radiusY: root.radius }
    }
}
