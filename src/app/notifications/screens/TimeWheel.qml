pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Tavrimo.Kit

// A wheel of two-digit numbers from 0 to count - 1 that does not wrap; the item at rest in the
// middle is chosen and drawn in the main text colour. The up and down keys turn it.
Tumbler {
    id: root

    property int start: 0

    implicitWidth: 64
    implicitHeight: 180
    wrap: false
    visibleItemCount: 5
    activeFocusOnTab: true
    Keys.onUpPressed: currentIndex = Math.max(0, currentIndex - 1)
    Keys.onDownPressed: currentIndex = Math.min(count - 1, currentIndex + 1)

    delegate: TvText {
        required property int index
        text: (index < 10 ? "0" : "") + index
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textStyle: ThemeAccessor.newTextStyles.heading.heading4
        color: index === root.currentIndex ? ThemeAccessor.colors.text.primary : "#8E8E93"
    }

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        radius: 8
        border.width: root.activeFocus ? 2 : 0
        border.color: ThemeAccessor.colors.primary
    }

    // Once its items exist, the wheel turns to the starting value.
    Timer {
        interval: 0
        running: true
        onTriggered: root.currentIndex = root.start
    }
}
