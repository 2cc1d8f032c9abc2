pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tavrimo.Kit

// The bottom navigation of small pages; the selected destination sits on a pill indicator.
Rectangle {
    id: root

    property var destinations: []
    property int selectedIndex: 0

    signal destinationSelected(int index)

    // Left and right move to the neighbouring destination and select it, as in a tab bar.
    function step(from, delta) {
        const to = from + delta
        if (to < 0 || to >= destinations.length)
            return
        destinationSelected(to)
        const next = items.itemAt(to) as Item
        if (next)
            next.takeFocus()
    }

    implicitHeight: 80
    color: ThemeAccessor.colors.bottomBar.background

    Rectangle {
        width: parent.width
        height: 1
        color: ThemeAccessor.colors.background.divider
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Repeater {
            id: items
            model: root.destinations

            Item {
                id: destination
                required property var modelData
                required property int index
                readonly property bool selected: index === root.selectedIndex
                Layout.fillWidth: true
                Layout.fillHeight: true

                function takeFocus() {
                    ring.forceActiveFocus(Qt.TabFocusReason)
                }

                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 12
                    width: 64
                    height: 32
                    radius: 16
                    visible: destination.selected
                    color: ThemeAccessor.colors.bottomBar.indicator
                }

                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 15
                    width: 30
                    height: 26
                    sourceSize.width: 30
                    sourceSize.height: 26
                    visible: !destination.selected
                    source: destination.modelData.icon
                }

                TintedIcon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 15
                    width: 30
                    height: 26
                    visible: destination.selected
                    iconSource: destination.modelData.icon
                    color: ThemeAccessor.colors.bottomBar.selectedIcon
                }

                TvText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 52
                    width: Math.min(implicitWidth, parent.width - 8)
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    text: destination.modelData.label
                    textStyle: ThemeAccessor.newTextStyles.nav.nav1
                    color: destination.selected ? ThemeAccessor.colors.bottomBar.selectedLabel
                                                : ThemeAccessor.colors.text.primary
                }

                ClickHandler {
                    onTapped: root.destinationSelected(destination.index)
                }

                Item {
                    anchors.fill: parent
                    anchors.margins: 4

                    FocusRing {
                        id: ring
                        radius: 12
                        accessibleName: destination.modelData.label
                        Accessible.checkable: true
                        Accessible.checked: destination.selected
                        onActivated: root.destinationSelected(destination.index)
                        Keys.onLeftPressed: root.step(destination.index, -1)
                        Keys.onRightPressed: root.step(destination.index, 1)
                    }
                }
            }
        }
    }
}
