pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Cases
import Tavrimo.Kit

// The "Задачи" tab of the home page. Its holder follows the large-layout rule; each view is given
// its holder once, so a view on its way out never reads the next layout's holder. The tab chosen
// ("По темам" or "Избранные") lives here, above the layout, so crossing the width keeps it.
Item {
    id: root

    required property MultiCasesHomeHolders page
    // The streak button of the small layout; the large one has it in the home sidebar.
    property var streakButton: null
    property int currentIndex: 0

    // The holder the loaded view was given: the holder is made while this item is being made, so
    // both its change and the completion ask for the view, which is made once.
    property QtObject shownHolder: null

    function show() {
        if (loader.item && root.shownHolder === root.page.holder)
            return
        root.shownHolder = root.page.holder
        if (!root.page.holder) {
            loader.source = ""
            return
        }
        loader.setSource(root.page.large ? "MultiCasesHomePageLarge.qml" : "MultiCasesHomePageMobile.qml",
                         root.page.large ? { cubit: root.page.holder, currentIndex: root.currentIndex }
                                         : { cubit: root.page.holder, currentIndex: root.currentIndex,
                                             streakButton: root.streakButton })
    }

    Binding {
        target: root.page
        property: "large"
        value: root.Adaptive.isLargeScreen
    }

    Connections {
        target: root.page
        function onHolderChanged() { root.show() }
    }

    Component.onCompleted: show()

    Loader {
        id: loader
        anchors.fill: parent
    }

    Binding {
        target: loader.item
        when: loader.item !== null
        property: "currentIndex"
        value: root.currentIndex
    }

    Connections {
        target: loader.item
        ignoreUnknownSignals: true
        function onTabSelected(index: int) { root.currentIndex = index }
    }
}
