import QtQuick
import Tavrimo.Kit

// The edge fades of a vertical scroll view, each shown only where more content lies beyond that
// edge. Lay it over the view; it lets touches through.
Item {
    id: root

    required property Flickable view
    property real extent: 24
    property color color: ThemeAccessor.colors.background.card
    property bool atStart: false
    property bool atEnd: true

    readonly property real scrollOffset: view.contentY - view.originY
    readonly property real maxScrollOffset: Math.max(0, view.contentHeight - view.height)
    readonly property bool showStart: scrollOffset > 0.5
    readonly property bool showEnd: scrollOffset < maxScrollOffset - 0.5

    FadeEdge {
        anchors.top: parent.top
        visible: root.atStart && root.showStart
        extent: root.extent
        color: root.color
        opaqueAtTop: true
    }

    FadeEdge {
        anchors.bottom: parent.bottom
        visible: root.atEnd && root.showEnd
        extent: root.extent
        color: root.color
        opaqueAtTop: false
    }
}
