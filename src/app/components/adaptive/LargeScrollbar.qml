import QtQuick
import QtQuick.Controls.Basic
import Tavrimo.Kit

// The always-visible scrollbar of large pages, starting below the floating header.
// Place it over the scroll view it drives and set `flickable` and `headerInset` (the body's top padding).
ScrollBar {
    id: root

    property Flickable flickable
    property real headerInset: 0

    anchors.right: flickable ? flickable.right : undefined
    y: flickable ? flickable.y + headerInset + 18 : 0
    height: flickable ? flickable.height - headerInset - 18 - 24 : 0
    orientation: Qt.Vertical
    policy: ScrollBar.AlwaysOn
    padding: 0
    size: flickable ? flickable.visibleArea.heightRatio : 1
    position: flickable ? flickable.visibleArea.yPosition : 0
    minimumSize: height > 0 ? Math.min(1, 45 / height) : 0
    onPositionChanged: if (active && flickable) flickable.contentY = position * flickable.contentHeight + flickable.originY

    contentItem: Rectangle {
        implicitWidth: 6
        radius: 3
        color: ThemeAccessor.colors.primary
    }

    background: Rectangle {
        implicitWidth: 6
        radius: 3
        color: ThemeAccessor.colors.background.divider
    }
}
