pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Kit

// Shows the page at `index`; a page is built the first time it becomes current and then kept alive.
Item {
    id: root

    property int index: 0
    property list<Component> pages
    // Which pages have been current at least once.
    property var activated: ({})

    onIndexChanged: activate()
    Component.onCompleted: activate()

    function activate() {
        if (activated[index])
            return
        const next = Object.assign({}, activated)
        next[index] = true
        activated = next
    }

    Repeater {
        model: root.pages.length

        BoundLoader {
            required property int index
            anchors.fill: parent
            active: root.activated[index] === true
            visible: index === root.index
            sourceComponent: root.pages[index]
        }
    }
}
