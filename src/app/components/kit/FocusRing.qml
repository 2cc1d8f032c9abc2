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
        if (activeFocus)
            bringIntoView()
    }

    function bringIntoView() {
        for (let item = parent; item; item = item.parent) {
            const flickable = item as Flickable
            // One as tall as its content (a grid inside a scrolled page) leaves it to the next one out.
            if (!flickable || flickable.contentHeight <= flickable.height)
                continue
            const top = flickable.contentItem.mapFromItem(root, 0, 0).y
            const margin = 8
            if (top - margin < flickable.contentY)
                flickable.contentY = Math.max(flickable.originY, top - margin)
            else if (top + root.height + margin > flickable.contentY + flickable.height)
                flickable.contentY = Math.min(top + root.height + margin - flickable.height,
                                              flickable.originY + flickable.contentHeight - flickable.height)
            return
        }
    }

    FocusOutline {
        outset: root.outset
        cornerRadius: root.radius
        visible: root.activeFocus
        border.color: root.color
    }
}
