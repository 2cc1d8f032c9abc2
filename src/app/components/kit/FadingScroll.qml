import QtQuick
import Tavrimo.Kit

// A vertical scroll view whose edges fade out only where more content lies beyond them; the keyboard
// reads it as any long text.
ReadingScroll {
    id: root

    property real fadeExtent: 24
    property color fadeColor: ThemeAccessor.colors.background.card
    property bool fadeAtStart: false
    property bool fadeAtEnd: true
    property real padding: 0
    default property alias content: holder.data

    readonly property bool showStartFade: fades.showStart
    readonly property bool showEndFade: fades.showEnd

    contentHeight: holder.childrenRect.height + 2 * padding

    Item {
        id: holder
        x: root.padding
        y: root.padding
        width: root.width - 2 * root.padding
    }

    ScrollFades {
        id: fades
        parent: root
        anchors.fill: parent
        view: root
        extent: root.fadeExtent
        color: root.fadeColor
        atStart: root.fadeAtStart
        atEnd: root.fadeAtEnd
    }
}
