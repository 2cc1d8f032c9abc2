import QtQuick
import Tavrimo

// A vertical scroll view whose edges fade out only where more content lies beyond them.
Flickable {
    id: root

    property real fadeExtent: 24
    property color fadeColor: ThemeAccessor.colors.background.card
    property bool fadeAtStart: false
    property bool fadeAtEnd: true
    property real padding: 0
    default property alias content: holder.data

    readonly property real scrollOffset: contentY - originY
    readonly property real maxScrollOffset: Math.max(0, contentHeight - height)
    readonly property bool showStartFade: scrollOffset > 0.5
    readonly property bool showEndFade: scrollOffset < maxScrollOffset - 0.5

    contentWidth: width
    contentHeight: holder.childrenRect.height + 2 * padding
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Item {
        id: holder
        x: root.padding
        y: root.padding
        width: root.width - 2 * root.padding
    }

    FadeEdge {
        parent: root
        anchors.top: parent.top
        visible: root.fadeAtStart && root.showStartFade
        extent: root.fadeExtent
        color: root.fadeColor
        opaqueAtTop: true
    }

    FadeEdge {
        parent: root
        anchors.bottom: parent.bottom
        visible: root.fadeAtEnd && root.showEndFade
        extent: root.fadeExtent
        color: root.fadeColor
        opaqueAtTop: false
    }
}
