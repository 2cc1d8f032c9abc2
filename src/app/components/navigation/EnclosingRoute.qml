import QtQuick

// The navigator route a view is shown in, found by walking up to its route view once the view is
// placed; outside a navigator there is none and nothing can go back.
Item {
    id: root

    property var host: null

    // The route object goes away just before its view does, when the route has left.
    readonly property bool canPop: host !== null && host.route !== null && host.route.canPop
    // See RouteView: the page's own movement, and the opacity of what is shared between pages.
    readonly property real pageShift: host !== null ? host.pageShift : 0
    readonly property real sharedElementOpacity: host !== null ? host.sharedElementOpacity : 1
    // Another route or the loading overlay lies above this one: what animates here stops.
    readonly property bool covered: host !== null && host.covered

    // The page's back button: the platform back action of this route.
    function goBack() {
        if (host !== null)
            host.route.goBack()
    }

    visible: false

    Component.onCompleted: {
        for (let item = parent; item; item = item.parent) {
            if (item.isRouteHost === true) {
                host = item
                return
            }
        }
    }
}
