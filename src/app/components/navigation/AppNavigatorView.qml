pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Kit

// Draws the routes of the app router's navigator bottom first, with the loading overlay above
// them. Escape and the mouse back button are the platform back action.
//
// The keyboard belongs to the top route (or to the loading overlay while it is up): focus that
// leaves it, by Tab past its last control or taken by a page below, is brought back, so Tab
// cycles inside a dialog. A route coming back on top gets back the control it had focused.
FocusScope {
    id: view

    required property AppRouter router

    readonly property bool overlayShown: router.loadingOverlayController.shown
    // The topmost route that is not leaving.
    property RouteView topRoute: null
    // The last control that had the keyboard inside the top route.
    property Item lastFocused: null

    Repeater {
        id: routeViews
        model: view.router.navigator.routes
        delegate: RouteView {
            required property int index
            anchors.fill: parent
            // Drawn in stack order, whatever order the views were made in: a dialog pushed while its page is
            // still being made would otherwise be drawn under that page.
            z: index
            covered: index < routeViews.count - 1 || view.overlayShown
            viewsHeld: view.router.navigator.viewsHeld
            onPressedHere: at => {
                view.lastPressAt = Date.now()
                view.lastPress = {route: this, at: at, turn: ++view.inputTurn}
            }
        }
        onItemAdded: view.updateTopRoute()
        onItemRemoved: view.updateTopRoute()
    }

    // When the last press landed on a route (Date.now()), 0 for none.
    property real lastPressAt: 0
    // Where the last press landed: its route, its point there and its turn.
    property var lastPress: null
    // Counts presses and moves of the keyboard, to tell which came last; `lastFocused` took it at `focusTurn`.
    property int inputTurn: 0
    property int focusTurn: 0

    // A double click's first click may open or close a dialog or sheet, or stop the overlay's work; the work may
    // also end between the two clicks. Its second half is then aimed at what is gone. It must not reach the new
    // dialog's barrier, a button the dialog brought under the pointer, or the page the dialog covered. So the next
    // press after such a change is taken, if it comes within the double-click interval of the first. Any other
    // click goes through at once.
    MouseArea {
        id: secondClickGuard
        readonly property bool holdsPresses: secondClickWindow.running

        anchors.fill: parent
        z: routeViews.count
        enabled: secondClickWindow.running || pressed
        acceptedButtons: Qt.AllButtons
        onPressed: secondClickWindow.stop()
    }

    Timer {
        id: secondClickWindow
    }

    function guardSecondClick(firstPressAt) {
        const left = Application.styleHints.mouseDoubleClickInterval - (Date.now() - firstPressAt)
        if (left <= 0)
            return
        secondClickWindow.interval = left
        secondClickWindow.restart()
    }

    LoadingOverlay {
        id: overlay
        anchors.fill: parent
        z: routeViews.count
        visible: view.overlayShown
        stoppable: view.router.loadingOverlayController.stoppable
        onVisibleChanged: {
            if (!visible)
                view.guardSecondClick(overlay.lastPressAt)
            view.keepFocus()
        }
        onStopAsked: view.router.loadingOverlayController.stop()
    }

    Connections {
        target: view.router.navigator
        function onStackChanged() { view.updateTopRoute() }
        // The top route's page first, and the pages it covers once it shows its content.
        function onViewsHeldChanged() {
            if (view.router.navigator.viewsHeld)
                return
            const top = routeViews.itemAt(routeViews.count - 1) as RouteView
            if (!top)
                return
            top.makeView()
            view.awaitedTop = top
            coveredLimit.start()
        }
    }

    // The pages under the top route's when the views were released (the home page under a restored
    // quiz) are made once a frame has shown its content, or once it stops being on top, so that making
    // them never delays it; at the latest after `coveredViewsLimit` ms.
    property int coveredViewsLimit: 2000
    property RouteView awaitedTop: null
    readonly property bool awaitedTopDone: awaitedTop !== null && (awaitedTop.contentShown || awaitedTop !== topRoute)
    onAwaitedTopDoneChanged: {
        if (awaitedTopDone)
            topShownFrame.request()
        else
            topShownFrame.cancel()
    }

    AfterNextFrame {
        id: topShownFrame
        onDrawn: view.makeHeldViews()
    }

    Timer {
        id: coveredLimit
        interval: view.coveredViewsLimit
        onTriggered: view.makeHeldViews()
    }

    // Bottom first: the newest incubation is made first, so the page just above each comes before it.
    function makeHeldViews() {
        awaitedTop = null
        coveredLimit.stop()
        for (let i = 0; i < routeViews.count; ++i)
            routeViews.itemAt(i)?.makeView()
    }

    Connections {
        target: view.Window.window
        function onActiveFocusItemChanged() { view.keepFocus() }
    }

    Shortcut {
        sequence: "Escape"
        enabled: !view.overlayShown
        onActivated: view.router.navigator.maybePop()
    }

    ClickHandler {
        acceptedButtons: Qt.BackButton
        enabled: !view.overlayShown && !secondClickGuard.holdsPresses
        onTapped: view.router.navigator.maybePop()
    }

    function updateTopRoute() {
        let top = null
        for (let i = routeViews.count - 1; i >= 0 && !top; --i) {
            const candidate = routeViews.itemAt(i)
            if (candidate && !candidate.route.popping)
                top = candidate
        }
        if (top === topRoute)
            return
        if (topRoute)
            topRoute.keptFocus = focusToKeep(topRoute)
        const leftBarrier = topRoute?.hasBarrier ?? false
        topRoute = top
        if (top?.hasBarrier || leftBarrier)
            guardSecondClick(lastPressAt)
        lastFocused = null
        if (!top || overlayShown)
            return
        const kept = top.keptFocus
        if (kept && kept.visible && top.holds(kept))
            kept.forceActiveFocus()
        else
            top.forceActiveFocus()
        // Focus enters a dialog or sheet at its first control.
        const focused = Window.activeFocusItem
        if (top.hasBarrier && !(focused && focused.activeFocusOnTab)) {
            const first = top.nextItemInFocusChain(true)
            if (first && top.holds(first))
                first.forceActiveFocus(Qt.TabFocusReason)
        }
    }

    // What a route gets back when it is on top again: the control the pointer pressed since the keyboard last
    // moved (it opened what covers the route), else the control the keyboard was on.
    function focusToKeep(route) {
        if (lastPress && lastPress.route === route && lastPress.turn > focusTurn)
            return route.keyboardStopAt(lastPress.at) ?? lastFocused
        return lastFocused
    }

    function contains(scope, item) {
        return scope === overlay ? ItemTree.holds(overlay, item) : scope.holds(item)
    }

    // Whether the item lies in a route above the top one that is not leaving: one still being made.
    function inNewerRoute(item) {
        for (let inner = item; inner; inner = inner.parent) {
            const host = inner as RouteView
            if (host)
                return host !== topRoute && !host.route.popping && (!topRoute || host.z > topRoute.z)
        }
        return false
    }

    function lastInChain(scope, first) {
        let last = first
        for (let next = first.nextItemInFocusChain(true); next && next !== first && contains(scope, next);
             next = next.nextItemInFocusChain(true))
            last = next
        return last
    }

    function keepFocus() {
        const owner = overlayShown ? overlay : topRoute
        if (!owner)
            return
        const focused = Window.activeFocusItem
        if (focused && contains(owner, focused)) {
            if (focused !== lastFocused)
                focusTurn = ++inputTurn
            lastFocused = focused
            return
        }
        // A route pushed above takes the keyboard as it is made, before it is the top route: that is no Tab
        // past either end of the top route's controls.
        if (!overlayShown && focused && inNewerRoute(focused))
            return
        const first = owner.nextItemInFocusChain(true)
        const hasControls = first && first !== owner && contains(owner, first)
        const from = lastFocused
        lastFocused = null
        if (!hasControls || !from || !contains(owner, from) || !from.visible) {
            owner.forceActiveFocus()
        } else if (focused === from.nextItemInFocusChain(true)) {
            first.forceActiveFocus(Qt.TabFocusReason)
        } else if (focused === from.nextItemInFocusChain(false)) {
            lastInChain(owner, first).forceActiveFocus(Qt.BacktabFocusReason)
        } else {
            from.forceActiveFocus()
        }
    }

    Component.onCompleted: router.navigator.attachView()
    Component.onDestruction: router.navigator.detachView()
}
