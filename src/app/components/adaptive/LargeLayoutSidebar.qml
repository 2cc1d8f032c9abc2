pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tavrimo.Kit

// The left column of large pages: logo, destinations, and the streak button at the foot.
Rectangle {
    id: root

    property var destinations: []
    property int selectedIndex: 0
    property Component streakButton

    signal destinationSelected(int index)

    // Up and down move to the neighbouring destination and select it, as in a tab bar.
    function step(from, delta) {
        const to = from + delta
        if (to < 0 || to >= destinations.length)
            return
        destinationSelected(to)
        const next = items.itemAt(to) as SidebarItem
        if (next)
            next.takeFocus()
    }

    implicitWidth: 240
    color: ThemeAccessor.colors.appBar

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Row {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 32
            Layout.bottomMargin: 24
            Layout.preferredWidth: 196
            leftPadding: 10
            rightPadding: 10
            spacing: 12

            Image {
                anchors.verticalCenter: parent.verticalCenter
                width: 36
                height: 36
                sourceSize.width: 36
                sourceSize.height: 36
                source: "qrc:/assets/side_bar/logo.svg"
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "Тавримо"
                textFormat: Text.PlainText
                color: ThemeAccessor.colors.text.onPrimary
                font.pixelSize: 18
                font.weight: Font.DemiBold
            }
        }

        Repeater {
            id: items
            model: root.destinations

            SidebarItem {
                required property var modelData
                required property int index
                Layout.alignment: Qt.AlignHCenter
                iconSource: modelData.icon
                label: modelData.label
                selected: index === root.selectedIndex
                onTapped: root.destinationSelected(index)
                onStepped: delta => root.step(index, delta)
            }
        }

        Item {
            Layout.fillHeight: true
        }

        BoundLoader {
            Layout.alignment: Qt.AlignLeft
            Layout.leftMargin: 22
            Layout.rightMargin: 22
            Layout.bottomMargin: 24
            sourceComponent: root.streakButton
        }
    }
}
