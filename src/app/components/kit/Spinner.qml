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
