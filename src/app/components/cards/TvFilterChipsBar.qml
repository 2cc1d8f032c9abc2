pragma ComponentBehavior: Bound
import QtQuick
import Tavrimo.Kit

// Chips with a label and a count that wrap onto further lines; one of them may be selected.
Flow {
    id: root

    // [{label, count}]
    property var items: []
    // -1 selects nothing.
    property int selectedIndex: -1

    signal selected(int index)

    spacing: 8

    Repeater {
        model: root.items

        delegate: Rectangle {
            id: chip

            required property var modelData
            required property int index
            readonly property bool isSelected: index === root.selectedIndex

            implicitWidth: Math.min(label.implicitWidth + 6 + countText.implicitWidth + 32, root.width)
            implicitHeight: content.implicitHeight + 16
            width: implicitWidth
            height: implicitHeight
            radius: 30
            color: isSelected ? ThemeAccessor.colors.primary : ThemeAccessor.colors.background.card
            border.width: 1
            border.color: isSelected ? "transparent" : ThemeAccessor.colors.background.divider

            Behavior on color { ColorAnimation { duration: 200 } }

            Row {
                id: content
                x: 16
                y: 8
                width: chip.width - 32
                spacing: 6

                TvText {
                    id: label
                    width: Math.min(implicitWidth, content.width - countText.implicitWidth - 6)
                    anchors.verticalCenter: parent.verticalCenter
                    text: chip.modelData.label
                    textStyle: ThemeAccessor.newTextStyles.body.body5
                    color: chip.isSelected ? ThemeAccessor.colors.text.onPrimary : ThemeAccessor.colors.text.primary
                    elide: Text.ElideRight
                }

                TvText {
                    id: countText
                    anchors.verticalCenter: parent.verticalCenter
                    text: String(chip.modelData.count)
                    textStyle: ThemeAccessor.newTextStyles.body.body4
                    color: chip.isSelected ? ThemeAccessor.colors.additional.lightBlue : ThemeAccessor.colors.text.hint
                }
            }

            Rectangle {
                anchors.fill: parent
                radius: 30
                visible: tap.pressed
                color: Qt.rgba(ThemeAccessor.colors.text.primary.r, ThemeAccessor.colors.text.primary.g,
                               ThemeAccessor.colors.text.primary.b, 0.08)
            }

            ClickHandler {
                id: tap
                onTapped: root.selected(chip.index)
            }

            FocusRing {
                radius: 30
                accessibleName: chip.modelData.label + " " + chip.modelData.count
                onActivated: root.selected(chip.index)
            }
        }
    }
}
