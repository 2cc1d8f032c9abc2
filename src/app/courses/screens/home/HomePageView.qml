pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Courses
import Tavrimo.Kit

// The "/home" page: a spinner until the course's tabs are known, then the tabs with a bottom bar
// (small layout) or a sidebar (large layout).
Rectangle {
    id: root

    required property HomePage home
    readonly property HomePageBloc bloc: home.bloc

    color: ThemeAccessor.colors.background.page

    Component.onCompleted: home.load()

    Connections {
        target: root.home
        function onReadyEntered() {
            root.runAfterNextFrame()
        }
    }

    // The ready actions may open dialogs: they wait until the tabs have been drawn once.
    function runAfterNextFrame() {
        const window = root.Window.window
        if (!window) {
            home.runReadyActions()
            return
        }
        const page = home
        const once = () => {
            window.frameSwapped.disconnect(once)
            page.runReadyActions()
        }
        window.frameSwapped.connect(once)
        window.update()
    }

    Spinner {
        objectName: "homeLoading"
        anchors.centerIn: parent
        width: 36
        height: 36
        strokeWidth: 3
        visible: root.bloc.kind !== "ready"
    }

    BoundLoader {
        anchors.fill: parent
        active: root.bloc.kind === "ready"
        sourceComponent: root.Adaptive.isLargeScreen ? large : mobile
    }

    Component {
        id: large
        HomePageLarge {
            home: root.home
        }
    }

    Component {
        id: mobile
        HomePageMobile {
            home: root.home
        }
    }
}
