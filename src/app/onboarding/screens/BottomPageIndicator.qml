pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Kit

// One dot per page, 12 apart: the current one ringed in the main colour, the others muted; a
// tap (or Enter on a focused dot) asks for that page.
Row {
    id: root

    property int count: 0
    property int currentIndex: 0

    signal pageRequested(int index)

    spacing: 12

    Repeater {
        model: root.count

        Item {
            id: dot
            required property int index
            readonly property bool current: index === root.currentIndex
            objectName: "pageDot_" + index
            width: 16
            height: 16

            Rectangle {
                anchors.fill: parent
                radius: 8
                color: "transparent"
                border.width: 1.5
                border.color: ThemeAccessor.colors.primary
                visible: dot.current
            }

            Rectangle {
                anchors.centerIn: parent
                width: 10
                height: 10
                radius: 5
                color: dot.current ? ThemeAccessor.colors.primary : ThemeAccessor.colors.background.divider
            }

            ClickHandler {
                enabled: !dot.current
                onTapped: root.pageRequested(dot.index)
            }

            FocusRing {
                radius: 8
                enabled: !dot.current
                accessibleName: "Страница " + (dot.index + 1)
                onActivated: root.pageRequested(dot.index)
            }
        }
    }
}
