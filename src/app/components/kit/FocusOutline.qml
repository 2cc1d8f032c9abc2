import QtQuick
import Tavrimo.Kit

// The outline the kit draws around whatever has the keyboard; it fills its parent, grown by `outset`. Where what
// clips its parent (a list, the window) leaves less room on a side, that side lies closer in, down to the parent's
// edge, so the whole outline shows.
Rectangle {
    id: root

    // Corner radius of what the outline surrounds.
    property real cornerRadius: 0
    // How far the outline lies outside its parent; negative draws it inside.
    property real outset: 3

    // The room outside the parent on each side, as `fit` last read it.
    property real roomLeft: Infinity
    property real roomTop: Infinity
    property real roomRight: Infinity
    property real roomBottom: Infinity

    readonly property real leftOutset: Math.min(outset, Math.max(0, roomLeft))
    readonly property real topOutset: Math.min(outset, Math.max(0, roomTop))
    readonly property real rightOutset: Math.min(outset, Math.max(0, roomRight))
    readonly property real bottomOutset: Math.min(outset, Math.max(0, roomBottom))

    // Reads the room the clipping items around the parent leave it.
    function fit() {
        const inner = parent
        if (!inner || !visible)
            return
        let left = Infinity
        let top = Infinity
        let right = Infinity
        let bottom = Infinity
        for (let item = inner; item; item = item.parent) {
            // The window shows nothing past its edges.
            if (!item.clip && item.parent)
                continue
            const box = item.mapToItem(inner, 0, 0, item.width, item.height)
            left = Math.min(left, -box.x)
            top = Math.min(top, -box.y)
            right = Math.min(right, box.x + box.width - inner.width)
            bottom = Math.min(bottom, box.y + box.height - inner.height)
        }
        roomLeft = left
        roomTop = top
        roomRight = right
        roomBottom = bottom
    }

    x: -leftOutset
    y: -topOutset
    width: (parent?.width ?? 0) + leftOutset + rightOutset
    height: (parent?.height ?? 0) + topOutset + bottomOutset
    radius: Math.max(0, cornerRadius + Math.min(leftOutset, topOutset, rightOutset, bottomOutset))
    color: "transparent"
    border.width: 2
    border.color: ThemeAccessor.colors.primary

    onVisibleChanged: fit()

    // Read again before each frame it is drawn in: what is around it may have moved (a page sliding in, a list
    // scrolled, the window resized) since the keyboard came.
    Connections {
        target: root.Window.window
        enabled: root.visible

        function onAfterAnimating() {
            root.fit()
        }
    }
}
