pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavrimo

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

        FadingScroll {
            id: scroll
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 16

            Grid {
                id: grid
                readonly property real cell: (scroll.width - 6 * 12) / 7
                width: scroll.width
                columns: 7
                spacing: 12

                Repeater {
                    model: root.cells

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

                        MouseArea {
                            anchors.fill: parent
                            enabled: cell.reacts
                            onClicked: root.cellTapped(cell.index)
                        }

                        FocusRing {
                            radius: cell.radius
                            enabled: cell.reacts
                            accessibleName: "Вопрос " + cell.number
                            onActivated: root.cellTapped(cell.index)
                        }
                    }
                }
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
