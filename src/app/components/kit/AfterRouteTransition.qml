import QtQuick
import Tavrimo.Kit

// Emits `completed` once, as soon as the page holding it has finished its entry transition
// (on the next turn of the event loop when it has none).
Item {
    id: root

    // The route view that shows the page; a page outside the navigator counts as already shown.
    property RouteView routeView: null
    readonly property bool transitionRunning: routeView !== null && routeView.busy
    property bool fired: false
    default property alias content: holder.data

    signal completed()

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    onTransitionRunningChanged: fireWhenShown()
    // A pushed page is complete before its route view starts the transition, so the route view is
    // looked up once the push has run.
    Component.onCompleted: Qt.callLater(findRoute) /* the lint takes Qt.callLater for a property */ // qmllint disable type

    function findRoute() {
        for (let item = parent; item && routeView === null; item = item.parent) {
            if (item instanceof RouteView)
                routeView = item
        }
        fireWhenShown()
    }

    function fireWhenShown() {
        if (fired || transitionRunning)
            return
        fired = true
        completed()
    }

    Item {
        id: holder
        anchors.fill: parent
    }
}
