pragma ComponentBehavior: Bound
import QtQuick
import Tavrimo

// The card of numbered question cells of the results pages: "ВОПРОСЫ", an optional hint, a scrolling grid of seven
// columns and optional buttons under it.
CardTile {
    id: root

    // [{number, isCurrent, isEnabled, style}], style: 0 empty, 1 correct, 2 incorrect, 3 unknown result.
    property var cells: []
    property bool showRemaining: false
    // Cells react to taps only when this is set.
    property bool tappable: false
    property string hint
    property Component buttons
    readonly property int remainingCount: {
        let count = 0
        for (const cell of cells) {
            if (cell.style === 0)
                ++count
        }
        return count
    }

    signal cellTapped(int position)

    padding: 24

    Column {
        id: top
        width: parent.width
        spacing: 4

        Row {
            width: parent.width

            TvText {
                id: heading
                width: parent.width - remaining.width
                text: "ВОПРОСЫ"
                textStyle: ThemeAccessor.newTextStyles.heading.heading5
            }

            TvText {
                id: remaining
                objectName: "remainingText"
                anchors.baseline: heading.baseline
                visible: root.showRemaining
                width: visible ? implicitWidth : 0
                text: "осталось " + root.remainingCount
                textStyle: ThemeAccessor.newTextStyles.body.body4
                color: ThemeAccessor.colors.text.hint
            }
        }

        TvText {
            objectName: "hintText"
            width: parent.width
            visible: root.hint !== ""
            text: root.hint
            textStyle: ThemeAccessor.newTextStyles.body.body4
            color: ThemeAccessor.colors.text.hint
            wrapMode: Text.Wrap
        }
    }

    FadingScroll {
        id: scroll
        y: top.height + 16
        width: parent.width
        height: parent.height - y - (buttonsLoader.item ? buttonsLoader.height + 24 : 0)

        Grid {
            id: grid
            readonly property real side: (width - 6 * columnSpacing) / 7

            width: scroll.width
            columns: 7
            rowSpacing: 12
            columnSpacing: 12

            Repeater {
                model: root.cells

                delegate: Rectangle {
                    id: cell

                    required property var modelData
                    required property int index
                    readonly property bool active: root.tappable && modelData.isEnabled

                    objectName: "cell_" + index
                    width: grid.side
                    height: grid.side
                    radius: width / 2
                    color: modelData.isCurrent ? ThemeAccessor.colors.primary
                         : modelData.style === 1 ? ThemeAccessor.colors.background.success
                         : modelData.style === 2 ? ThemeAccessor.colors.background.error
                         : modelData.style === 3 ? ThemeAccessor.colors.additional.lightBlue
                         : ThemeAccessor.colors.background.card
                    border.width: modelData.isCurrent || modelData.style === 0 ? 1 : 0
                    border.color: modelData.isCurrent ? ThemeAccessor.colors.primary : ThemeAccessor.colors.background.divider

                    TvText {
                        anchors.centerIn: parent
                        text: String(cell.modelData.number)
                        textStyle: ThemeAccessor.newTextStyles.info.info7
                        color: cell.modelData.isCurrent ? "white" : ThemeAccessor.colors.text.primary
                    }

                    Rectangle {
                        anchors.fill: parent
                        radius: parent.radius
                        visible: tap.pressed
                        color: Qt.rgba(1, 1, 1, 0.3)
                    }

                    TapHandler {
                        id: tap
                        enabled: cell.active
                        onTapped: root.cellTapped(cell.index)
                    }

                    FocusRing {
                        radius: cell.radius
                        enabled: cell.active
                        accessibleName: "Вопрос " + cell.modelData.number
                        onActivated: root.cellTapped(cell.index)
                    }
                }
            }
        }
    }

    Loader {
        id: buttonsLoader
        anchors.bottom: parent.bottom
        width: parent.width
        sourceComponent: root.buttons
    }
}
