import QtQuick
import Tavrimo.Kit

// A web page's loading as a thin line along a web view's top edge: shown while the page loads, faded out once it
// is done or has failed. The web view tells it of each load's start, progress and end.
Item {
    id: root

    property bool isLoading: false
    // 0 to 100; during one load it only grows, whatever the engine reports.
    property int progress: 0

    function loadStarted() {
        root.isLoading = true
        root.progress = 0
    }
    function progressReported(reported) {
        if (root.isLoading && root.progress < reported)
            root.progress = reported
    }
    function loadStopped() {
        root.isLoading = false
        root.progress = 100
    }
    function loadFailed() {
        root.isLoading = false
    }

    implicitHeight: 2
    opacity: root.isLoading ? 1 : 0
    Behavior on opacity {
        NumberAnimation { duration: 300 }
    }

    Accessible.role: Accessible.ProgressBar
    Accessible.name: "Загрузка"

    Rectangle {
        objectName: "progressLineBar"
        width: root.width * root.progress / 100
        height: root.height
        color: ThemeAccessor.colors.accent
    }
}
