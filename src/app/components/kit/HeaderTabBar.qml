pragma ComponentBehavior: Bound
import QtQuick
import Tavrimo.Kit

// The tabs of a home tab's page, 140 px each, in a row that scrolls sideways. Left and right arrows
// move between them. Both layouts put the row on the app-bar colour (the large one in its header),
// so the labels take the colour meant for text on it rather than the page's tab-bar colours.
Flickable {
    id: root

    property var titles: []
    property int currentIndex: 0
    // Names the tabs (prefix + "_" + index) and their labels (prefix + "Label").
    property string namePrefix: "tab"

    readonly property color labelColor: ThemeAccessor.colors.text.onPrimary
    readonly property color unselectedLabelColor: Qt.rgba(labelColor.r, labelColor.g, labelColor.b, 0.7)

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

                objectName: root.namePrefix + "_" + index
                width: 140
                height: tabs.height

                TvText {
                    objectName: root.namePrefix + "Label"
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, parent.width - 8)
                    text: tab.modelData
                    textStyle: ThemeAccessor.textStyles.style10
                    color: tab.selected ? root.labelColor : root.unselectedLabelColor
                    elide: Text.ElideRight
                }

                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 2
                    visible: tab.selected
                    color: root.labelColor
                }

                ClickHandler {
                    onTapped: root.tabSelected(tab.index)
                }

                FocusRing {
                    outset: -2
                    // On the app-bar colour the primary-coloured ring would not show.
                    color: root.labelColor
                    accessibleName: tab.modelData
                    onActivated: root.tabSelected(tab.index)
                }
            }
        }
    }
}
