pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavrimo.Kit

// The card of question numbers of the large quiz and results pages: a header, an optional hint, a scrolling grid of
// seven columns and optional buttons under it.
CardTile {
    id: root

    // Rows with number, isCurrent, isEnabled and style.
    required property var cells
    property bool showRemaining: false
    property int remainingCount: 0
    property bool cellsTappable: true
    property string hint
    property Component buttons

    signal cellTapped(int position)

    ColumnLayout {
        x: 24
        y: 24
        width: root.width - 48
        height: root.height - 48
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            TvText {
                id: heading
                Layout.fillWidth: true
                textStyle: ThemeAccessor.newTextStyles.heading.heading6
                text: "ВОПРОСЫ"
            }

            TvText {
                Layout.alignment: Qt.AlignBaseline
                visible: root.showRemaining
                color: ThemeAccessor.colors.text.hint
                textStyle: ThemeAccessor.newTextStyles.body.body3
                text: "осталось"
            }

            TvText {
                objectName: "remainingCount"
                Layout.alignment: Qt.AlignBaseline
                Layout.leftMargin: -4
                visible: root.showRemaining
                textStyle: ThemeAccessor.newTextStyles.body.body3
                text: root.remainingCount
            }
        }

        TvText {
            Layout.fillWidth: true
            Layout.topMargin: 4
            visible: root.hint !== ""
            wrapMode: Text.Wrap
            color: ThemeAccessor.colors.text.hint
            text: root.hint
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 16

            // Only the cells in sight have delegates: a quiz may have thousands. The view is one gap wider
            // than the card's inside, so seven slots of a cell and its gap fill it and the last gap
            // falls outside.
            GridView {
                id: grid
                objectName: "numbersGrid"
                readonly property real cell: Math.max(0, (parent.width - 6 * 12) / 7)
                width: parent.width + 12
                height: parent.height
                cellWidth: cell + 12
                cellHeight: cell + 12
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                // Drawn into a layer of its own: the scene graph keeps every batch it ever made, each with
                // buffers as large as the largest geometry it carried, and a page of circled numbers is
                // the window's largest (88 vertices a circle). Merged into the window's batches, it left
                // them a megabyte larger with each finished quiz; the layer's batches go with the page.
                layer.enabled: true
                model: root.cells
                // Each cell is a Tab stop of its own, as the page's other controls; the arrows stay with the page.
                keyNavigationEnabled: false

                delegate: Rectangle {
                    id: cell
                    required property int index
                    required property int number
                    required property bool isCurrent
                    required property bool isEnabled
                    required property string style
                    readonly property bool reacts: isEnabled && root.cellsTappable

                    objectName: "gridCell" + index
                    width: grid.cell
                    height: grid.cell
                    radius: width / 2
                    color: isCurrent ? ThemeAccessor.colors.primary
                         : style === "correctAnswered" ? ThemeAccessor.colors.background.success
                         : style === "incorrectAnswered" ? ThemeAccessor.colors.background.error
                         : style === "unknownResult" ? ThemeAccessor.colors.additional.lightBlue
                         : ThemeAccessor.colors.background.card
                    border.width: isCurrent || style === "empty" ? 1 : 0
                    border.color: isCurrent ? ThemeAccessor.colors.primary : ThemeAccessor.colors.background.divider

                    TvText {
                        anchors.centerIn: parent
                        textStyle: ThemeAccessor.newTextStyles.info.info7
                        color: cell.isCurrent ? "white" : ThemeAccessor.colors.text.primary
                        text: cell.number
                    }

                    ClickHandler {
                        enabled: cell.reacts
                        onTapped: root.cellTapped(cell.index)
                    }

                    FocusRing {
                        radius: cell.radius
                        enabled: cell.reacts
                        accessibleName: "Вопрос " + cell.number
                        onActivated: root.cellTapped(cell.index)
                    }
                }
            }

            ScrollFades {
                anchors.fill: parent
                view: grid
            }
        }

        Loader {
            Layout.fillWidth: true
            Layout.topMargin: 24
            active: root.buttons !== null
            visible: active
            sourceComponent: root.buttons
        }
    }
}
