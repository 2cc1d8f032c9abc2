import QtQuick
import Tavrimo.Kit

// A loader that makes its item a slice per frame, so a heavy part of a page never holds up the
// page's first frame; a spinner stands in its place meanwhile.
BoundLoader {
    id: root

    asynchronous: true

    Spinner {
        objectName: "incrementalLoaderSpinner"
        anchors.centerIn: parent
        implicitWidth: 32
        implicitHeight: 32
        visible: root.active && root.loading
        Accessible.role: Accessible.Indicator
        Accessible.name: "Загрузка"
    }
}
