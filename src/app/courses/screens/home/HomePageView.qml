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
            firstFrame.request()
        }
    }

    // The ready actions may open dialogs: they wait until the tabs have been drawn once.
    AfterNextFrame {
        id: firstFrame
        onDrawn: root.home.runReadyActions()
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
