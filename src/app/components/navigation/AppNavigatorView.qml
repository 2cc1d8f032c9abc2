pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo

// Draws the routes of the app router's navigator bottom first, with the loading overlay above
// them. Escape and the mouse back button are the platform back action.
Item {
    id: view

    required property AppRouter router

    Repeater {
        model: view.router.navigator.routes
        delegate: RouteView {
            width: view.width
            height: view.height
        }
    }

    LoadingOverlay {
        anchors.fill: parent
        visible: view.router.loadingOverlayController.shown
    }

    Shortcut {
        sequence: "Escape"
        onActivated: view.router.navigator.maybePop()
    }

    TapHandler {
        acceptedButtons: Qt.BackButton
        onTapped: view.router.navigator.maybePop()
    }

    Component.onCompleted: router.navigator.attachView()
    Component.onDestruction: router.navigator.detachView()
}
