import QtQuick
import QtQuick.Shapes
import Tavrimo.Kit

// An endlessly turning three-quarter ring.
Item {
    id: root

    property color color: ThemeAccessor.colors.primary
    property real strokeWidth: 2

    implicitWidth: 18
    implicitHeight: 18

    EnclosingRoute {
        id: route
    }

    // The ring turns inside an item without a layer: made in slices, the render-thread animator can start before
    // the ring is complete, and it reads the layer's texture source, which is made only then (Qt 6.4 crashed
    // on that null in the scene graph's synchronisation).
    Item {
        anchors.fill: parent

        Shape {
            anchors.fill: parent
            layer.enabled: true
            layer.samples: 4

            ShapePath {
                strokeColor: root.color
                strokeWidth: root.strokeWidth
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap

                PathAngleArc {
                    centerX: root.width / 2
                    centerY: root.height / 2
                    radiusX: (root.width - root.strokeWidth) / 2
                    radiusY: (root.height - root.strokeWidth) / 2
                    startAngle: 0
                    sweepAngle: 270
                }
            }
        }

        // A hidden or covered spinner would still make the window draw a frame every vsync.
        RotationAnimator on rotation {
            running: root.visible && !route.covered
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
        }
    }
}
