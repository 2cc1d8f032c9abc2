import QtQuick
import Tavrimo.Kit

// The keyboard side of a control: put it inside the control. It takes Tab focus in reading order,
// draws the focus outline, presses the control on Enter, Return or Space, names it for assistive
// tools, and scrolls the nearest scroll view so the control is in sight.
Item {
    id: root

    // Corner radius of the control the ring surrounds.
    property real radius: 0
    property string accessibleName
    property color color: ThemeAccessor.colors.primary
    // How far the outline lies outside the control; negative draws it inside (rows within a card).
    property real outset: 3

    signal activated()

    anchors.fill: parent
    // A ring that is disabled or hidden while it has the keyboard stays a stop until the keyboard
    // leaves it: the focused item cannot give up its place in the Tab order.
    activeFocusOnTab: (enabled && visible) || activeFocus

    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.focusable: true
    Accessible.onPressAction: root.activated()

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            event.accepted = true
            if (!event.isAutoRepeat)
                root.activated()
        }
    }

    onActiveFocusChanged: {
        if (activeFocus) {
            bringIntoView()
            outline.fit()
        }
    }

    // The offset of a view `span` long that shows `start` … `start + size` with a margin, moved as little as it
    // can within `lowest` … `highest`.
    function offsetShowing(start, size, offset, span, lowest, highest) {
        const margin = 8
        if (start - margin < offset)
            return Math.max(lowest, start - margin)
        if (start + size + margin > offset + span)
            return Math.max(lowest, Math.min(start + size + margin - span, highest))
        return offset
    }

    // Whether `item` is a Tab stop or holds one.
    function holdsControl(item) {
        if (item.activeFocusOnTab && item.visible)
            return true
        for (let i = 0; i < item.children.length; ++i) {
            if (root.holdsControl(item.children[i]))
                return true
        }
        return false
    }

    // How much of the foot of `view` hides what lies there across this control: a panel docked over it, or a control
    // floating over it (a round start button) and drawn above it.
    function coveredBottom(view) {
        let covered = (view as ReadingScroll)?.coveredBottom ?? 0
        const holder = view.parent
        if (!holder)
            return covered
        const margin = 8
        const left = root.mapToItem(view, 0, 0).x - margin
        const right = left + root.width + 2 * margin
        let above = false
        for (let i = 0; i < holder.children.length; ++i) {
            const item = holder.children[i]
            if (item === view) {
                above = true
                continue
            }
            if (!item.visible || (above ? item.z < view.z : item.z <= view.z) || item.height >= view.height)
                continue
            const box = item.mapToItem(view, 0, 0)
            const floats = box.x < right && box.x + item.width > left && box.y + item.height > view.height / 2
                    && box.y < view.height
            if (floats && root.holdsControl(item))
                covered = Math.max(covered, view.height - box.y)
        }
        return covered
    }

    // Scrolls the nearest view around that scrolls down and the nearest that scrolls across (a row of numbers),
    // each as little as it must, above what is docked over its foot. One as tall or as wide as its content (a grid inside a scrolled page) leaves
    // it to the next one out; a pager keeps its page in view itself.
    function bringIntoView() {
        let across = false
        let down = false
        for (let item = parent; item && !(across && down); item = item.parent) {
            const flickable = item as Flickable
            if (!flickable || (item as ListView)?.snapMode === ListView.SnapOneItem)
                continue
            // A change that brought the keyboard here (an answer placed) may have moved it: read its place as drawn.
            ItemTree.layOut(flickable.contentItem)
            const place = flickable.contentItem.mapFromItem(root, 0, 0)
            if (!across && flickable.flickableDirection !== Flickable.VerticalFlick
                    && flickable.contentWidth + flickable.leftMargin + flickable.rightMargin > flickable.width) {
                across = true
                const lowest = flickable.originX - flickable.leftMargin
                flickable.contentX = offsetShowing(place.x, root.width, flickable.contentX, flickable.width, lowest,
                                                   lowest + flickable.contentWidth + flickable.leftMargin
                                                   + flickable.rightMargin - flickable.width)
            }
            if (!down && flickable.flickableDirection !== Flickable.HorizontalFlick
                    && flickable.contentHeight + flickable.topMargin + flickable.bottomMargin > flickable.height) {
                down = true
                const lowest = flickable.originY - flickable.topMargin
                const covered = coveredBottom(flickable)
                flickable.contentY = offsetShowing(place.y, root.height, flickable.contentY,
                                                   flickable.height - covered, lowest,
                                                   lowest + flickable.contentHeight + flickable.topMargin
                                                   + flickable.bottomMargin - flickable.height)
            }
        }
    }

    FocusOutline {
        id: outline
        outset: root.outset
        cornerRadius: root.radius
        visible: root.activeFocus
        border.color: root.color
    }
}
