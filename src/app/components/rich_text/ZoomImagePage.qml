import QtQuick
import Tavrimo.Kit

// A picture over the whole window: pinch or wheel to zoom, drag to pan, and drag down to close.
Rectangle {
    id: root

    required property url imageProvider
    property string heroTag
    // The route that shows the page; dragging down dismisses it.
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
            if (scale <= 1) {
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
        }

        DragHandler {
            id: drag
            onActiveChanged: {
                if (active)
                    return
                if (photo.scale === 1 && photo.y > root.dismissDistance && root.route)
                    root.route.dismiss()
                else if (photo.scale === 1)
                    photo.y = 0
            }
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
