import QtQuick
import Tavrimo.Kit

// A picture over the whole window: pinch or wheel to zoom, drag to pan, and drag down to close.
Rectangle {
    id: root

    required property url imageProvider
    property string heroTag
    // The route that shows the page; dragging down closes it.
    property Route route: null

    readonly property real dismissDistance: 120

    color: ThemeAccessor.colors.background.imageViewer
    focus: true

    Image {
        id: photo
        objectName: "zoomImage"
        width: root.width
        height: root.height
        source: root.imageProvider
        asynchronous: true
        fillMode: Image.PreserveAspectFit
        transformOrigin: Item.Center
        onScaleChanged: {
            // Fine wheel steps in and then out come back a rounding error above 1: that is its own size.
            if (scale < 1.001) {
                scale = 1
                x = 0
                y = 0
            }
        }

        PinchHandler {
            minimumScale: 1
            maximumScale: 5
            minimumRotation: 0
            maximumRotation: 0
        }

        WheelHandler {
            property: "scale"
            targetScaleMultiplier: 1.2
            // About the centre, as the keys zoom: back at its own size the picture stands centred again.
            targetTransformAroundCursor: false
        }

        DragHandler {
            id: drag
            onActiveChanged: {
                if (active)
                    backToCentre.stop()
                // A hero dialog's barrier never closes it: the drag is the page's own way back.
                else if (photo.scale === 1 && photo.y > root.dismissDistance && root.route)
                    root.route.goBack()
                else if (photo.scale === 1)
                    backToCentre.start()
            }
        }
    }

    ParallelAnimation {
        id: backToCentre
        NumberAnimation {
            target: photo
            property: "x"
            to: 0
            duration: 200
            easing.type: Easing.OutCubic
        }
        NumberAnimation {
            target: photo
            property: "y"
            to: 0
            duration: 200
            easing.type: Easing.OutCubic
        }
    }

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Plus || event.key === Qt.Key_Equal)
            photo.scale = Math.min(5, photo.scale * 1.25)
        else if (event.key === Qt.Key_Minus)
            photo.scale = Math.max(1, photo.scale / 1.25)
        else
            return
        event.accepted = true
    }
}
