import QtQuick

// The progress widget as an entry of a scrolling list: 16 px above it, 12 below.
Item {
    id: root

    property string label
    property real progress: 0

    implicitHeight: 16 + widget.implicitHeight + 12

    ProgressWidget {
        id: widget
        y: 16
        width: root.width
        label: root.label
        progress: root.progress
    }
}
