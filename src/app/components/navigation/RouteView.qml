pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Kit

// One route of the navigator, drawn with the transition and barrier of its kind. It is a focus
// scope: the navigator view gives it the keyboard while it is on top, and it keeps the focused
// control for when it comes back on top.
FocusScope {
    id: host

    required property Route route

    // Found by the pages' scaffolds, which read the route and the page's movement from here.
    readonly property bool isRouteHost: true
    // Holds the views of the state holders that the page's views make while the page is hidden (ViewsHold).
    readonly property Route viewsHold: route

    readonly property bool isDialog: route.kind === Route.Dialog
    readonly property bool isSheet: route.kind === Route.Sheet
    readonly property bool hasBarrier: isDialog || isSheet || route.kind === Route.HeroDialog
    readonly property bool slidesWhenCovered: route.kind === Route.Push || route.kind === Route.CrossFade

    // Each press that lands on the route, whatever takes it.
    signal pressedHere(point at)

    // True while the route's own transition runs, in or out.
    readonly property bool busy: transition.running

    // How far the page's own transition has moved it; what stays in place while pages change
    // (the large-layout header's background) moves back by this much.
    readonly property real pageShift: content.x
    // That background cross-fades: in with the entering page, out while a page covers this one.
    readonly property real coverProgress: width > 0 ? coverShift / (-width / 3) : 0
    readonly property real sharedElementOpacity: (route.kind === Route.Push ? progress : 1) * (1 - coverProgress)

    // 0 while off screen, 1 while shown; animates in on creation and out when popped.
    property bool entered: false
    property real progress: entered && !route.popping ? 1 : 0
    Behavior on progress {
        NumberAnimation {
            id: transition
            duration: host.route.popping ? host.route.reverseTransitionDuration : host.route.transitionDuration
            easing.type: Easing.BezierSpline
            easing.bezierCurve: host.route.popping ? host.curves[host.route.kind].reverse : host.curves[host.route.kind].forward
        }
    }

    // How far the user pulls a sheet down: set only while the drag runs, so a closing sheet leaves from there.
    property real sheetPull: 0
    NumberAnimation {
        id: sheetSpringBack
        target: host
        property: "sheetPull"
        to: 0
        duration: 200
        easing.type: Easing.OutCubic
    }

    // A page covered by the next page slides left by a third of its width.
    property real coverShift: slidesWhenCovered && route.coveredByPage ? -width / 3 : 0
    Behavior on coverShift {
        NumberAnimation {
            duration: host.route.coverDuration
            easing.type: Easing.BezierSpline
            easing.bezierCurve: host.linearToEaseOut
        }
    }

    readonly property var linearToEaseOut: [0.35, 0.91, 0.33, 0.97, 1, 1]
    readonly property var easeOut: [0, 0, 0.58, 1, 1, 1]
    readonly property var easeIn: [0.42, 0, 1, 1, 1, 1]
    readonly property var decelerate: [0, 0, 0.2, 1, 1, 1]
    // Reverse curves are mirrored, since the animation runs from 1 back to 0.
    readonly property var curves: ({
        [Route.Push]: { forward: linearToEaseOut, reverse: linearToEaseOut },
        [Route.CrossFade]: { forward: easeOut, reverse: easeIn },
        [Route.Search]: { forward: [0.25, 0.1, 0.25, 1, 1, 1], reverse: [0.75, 0, 0.75, 0.9, 1, 1] },
        [Route.Instant]: { forward: easeOut, reverse: easeIn },
        [Route.Dialog]: { forward: easeOut, reverse: easeIn },
        [Route.Sheet]: { forward: decelerate, reverse: [0.8, 0, 1, 1, 1, 1] },
        [Route.HeroDialog]: { forward: easeOut, reverse: easeIn }
    })

    // Set while the navigator holds the routes' pages back; the navigator view makes them once released.
    property bool viewsHeld: false
    property bool viewMade: false
    // The page is made and shows what it is for. A page whose content comes after it (the quiz's
    // questions) says when with a `contentShown` property of its own.
    readonly property var page: content.item
    readonly property bool contentShown: content.status === Loader.Ready && (page.contentShown ?? true)
    onContentShownChanged: if (contentShown) route.markContentShown()

    // A page already covered by another page when made (the home page under a quiz restored at
    // start-up) is made a slice per frame: the newest incubation is made first, so the page above
    // and its parts come before it.
    function makeView() {
        if (viewMade)
            return
        viewMade = true
        content.asynchronous = host.route.coveredByPage
        content.setSource(host.route.view, host.route.viewProperties)
    }

    Component.onCompleted: {
        entered = true
        if (!viewsHeld)
            makeView()
    }

    // The control that had the keyboard when the route was last on top; it gets it back when the route is on top
    // again. A Tab that wraps past either end of the route above passes through the routes below and leaves this
    // scope a control of its own, which must not be the one it comes back to.
    property Item keptFocus: null

    // Set while another route or the loading overlay lies above this one. A covered route takes
    // no pointer input at all: a MouseArea above stops items, but Qt still offers a press it
    // accepted to the pointer handlers beneath (a card's TapHandler would tap through a dialog's
    // button). A clipping item whose mask holds no point is skipped with all it holds.
    property bool covered: false
    clip: covered
    containmentMask: covered ? nothingUnderPointer : null

    Item {
        id: nothingUnderPointer
    }

    function holds(item) {
        return ItemTree.holds(host, item)
    }

    // The innermost control at `at` (in this route's coordinates) that takes the keyboard, or null.
    function keyboardStopAt(at) {
        let found = null
        const first = host.nextItemInFocusChain(true)
        for (let stop = first; stop && host.holds(stop); stop = stop.nextItemInFocusChain(true)) {
            if (stop !== host && stop.visible && stop.contains(stop.mapFromItem(host, at.x, at.y))
                    && (!found || ItemTree.holds(found, stop)))
                found = stop
            if (stop.nextItemInFocusChain(true) === first)
                break
        }
        return found
    }

    // Until a control takes it, the route itself holds the keyboard (a page just pushed). Tab
    // would then start from the window's first control, under this route, and be sent back here
    // for ever; it enters this route's first control instead, Shift+Tab its last.
    Keys.onPressed: event => {
        const backward = event.key === Qt.Key_Backtab
            || (event.key === Qt.Key_Tab && (event.modifiers & Qt.ShiftModifier))
        if ((event.key !== Qt.Key_Tab && !backward) || (event.modifiers & (Qt.ControlModifier | Qt.AltModifier)))
            return
        const first = host.nextItemInFocusChain(true)
        if (!first || !host.holds(first))
            return
        let target = first
        if (backward) {
            for (let next = first.nextItemInFocusChain(true); next && next !== first && host.holds(next);
                 next = next.nextItemInFocusChain(true))
                target = next
        }
        target.forceActiveFocus(backward ? Qt.BacktabFocusReason : Qt.TabFocusReason)
        event.accepted = true
    }

    Rectangle {
        anchors.fill: parent
        visible: host.hasBarrier
        color: host.route.barrierColor
        opacity: host.progress

        // Under the dialog, it takes only the clicks nothing of the dialog took: an item, since a press that a
        // ClickHandler above takes goes on to every pointer handler beneath.
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onClicked: host.route.dismiss()
        }
    }

    Loader {
        id: content

        // A route that is leaving takes no more input: a second click on a dialog's button must
        // not reach the page under it.
        enabled: !host.route.popping
        focus: true
        x: host.isDialog ? (host.width - width) / 2
                         : (host.route.kind === Route.Push ? (1 - host.progress) * host.width : 0) + host.coverShift
        y: host.isSheet ? host.height - height * host.progress + host.sheetPull
                        : host.isDialog ? (host.height - height) / 2 : 0
        width: host.isDialog ? Math.min(implicitWidth, host.width) : host.width
        height: host.isDialog ? Math.min(implicitHeight, host.height)
                              : host.isSheet ? Math.min(implicitHeight, host.height * 9 / 16) : host.height
        opacity: host.route.kind === Route.Push || host.isSheet ? 1 : host.progress

        // Taps on a dialog or sheet never reach the barrier behind it.
        MouseArea {
            anchors.fill: parent
            z: -1
        }

        // A sheet dragged down by more than half its height goes away.
        DragHandler {
            id: sheetDrag
            enabled: host.isSheet
            target: null
            xAxis.enabled: false
            onTranslationChanged: if (active) host.sheetPull = Math.max(0, translation.y)
            onActiveChanged: {
                if (active)
                    sheetSpringBack.stop()
                else if (translation.y > content.height / 2)
                    host.route.dismiss()
                else
                    sheetSpringBack.start()
            }
        }
    }

    // A press anywhere but on the focused text field takes the keyboard from it; every press is told
    // (pressedHere) and goes on to whatever lies under it.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onPressed: mouse => {
            mouse.accepted = false
            host.pressedHere(Qt.point(mouse.x, mouse.y))
            const field = host.Window.activeFocusItem
            if (!field || !("cursorPosition" in field) || !host.holds(field))
                return
            const at = field.mapFromItem(host, mouse.x, mouse.y)
            if (!field.contains(at))
                field.focus = false
        }
    }

    // Swallows the pointer while the route leaves: its barrier takes no second tap.
    MouseArea {
        anchors.fill: parent
        visible: host.route.popping
        hoverEnabled: true
        // The mouse back button stays the platform back action.
        acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton
        onWheel: wheel => wheel.accepted = true
    }
}
