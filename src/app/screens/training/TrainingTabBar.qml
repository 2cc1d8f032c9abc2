pragma ComponentBehavior: Bound
import QtQuick
import Tavrimo

// The tabs of the Tests tab, 140 px each, in a row that scrolls sideways. Left and right arrows
// move between them.
Flickable {
    id: root

    property var titles: []
    property int currentIndex: 0

    signal tabSelected(int index)

    implicitHeight: 48
    contentWidth: tabs.width
    contentHeight: height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Keys.onLeftPressed: root.tabSelected(Math.max(0, root.currentIndex - 1))
    Keys.onRightPressed: root.tabSelected(Math.min(root.titles.length - 1, root.currentIndex + 1))

    Row {
        id: tabs
        height: root.height

        Repeater {
            model: root.titles

            delegate: Item {
                id: tab

                required property string modelData
                required property int index
                readonly property bool selected: index === root.currentIndex

                objectName: "trainingTab_" + index
                width: 140
                height: tabs.height

                TvText {
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, parent.width - 8)
                    text: tab.modelData
                    textStyle: ThemeAccessor.newTextStyles.body.body2
                    color: tab.selected ? ThemeAccessor.tabBar.label : ThemeAccessor.tabBar.unselectedLabel
                    elide: Text.ElideRight
                }

                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 2
                    visible: tab.selected
                    color: ThemeAccessor.tabBar.indicator
                }

                TapHandler {
                    onTapped: root.tabSelected(tab.index)
                }

                FocusRing {
                    outset: -2
                    accessibleName: tab.modelData
                    onActivated: root.tabSelected(tab.index)
                }
            }
        }
    }
}
