import QtQuick
import QtQuick.Layouts
import Tavrimo.Kit

// One finished exam: its kind, date and time on the left; the result dot, percent and answers on the right.
CardTile {
    id: root

    // {kind, date, time, percent, band, answers}
    required property var attempt

    implicitHeight: layout.implicitHeight + 32

    RowLayout {
        id: layout
        x: 16
        y: 16
        width: root.width - 32
        spacing: 16

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4

            TvText {
                Layout.fillWidth: true
                text: root.attempt.kind
                elide: Text.ElideRight
                textStyle: ThemeAccessor.newTextStyles.heading.heading6
                color: ThemeAccessor.colors.text.primary
            }

            TvText {
                Layout.fillWidth: true
                text: "Дата прохождения: " + root.attempt.date
                elide: Text.ElideRight
                textStyle: ThemeAccessor.newTextStyles.body.body4
                color: ThemeAccessor.colors.text.secondary
            }

            TvText {
                Layout.fillWidth: true
                text: "Время прохождения: " + root.attempt.time
                elide: Text.ElideRight
                textStyle: ThemeAccessor.newTextStyles.body.body4
                color: ThemeAccessor.colors.text.secondary
            }
        }

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            spacing: 4

            Row {
                Layout.alignment: Qt.AlignRight
                spacing: 6

                Rectangle {
                    objectName: "resultDot"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 10
                    height: 10
                    radius: 5
                    color: root.attempt.band === "good" ? "#52D399"
                           : root.attempt.band === "poor" ? ThemeAccessor.colors.text.error
                           : ThemeAccessor.colors.additional.lightYellow
                }

                TvText {
                    text: root.attempt.percent
                    textStyle: ThemeAccessor.newTextStyles.heading.heading6
                    color: ThemeAccessor.colors.text.primary
                }
            }

            TvText {
                Layout.alignment: Qt.AlignRight
                text: root.attempt.answers
                textStyle: ThemeAccessor.newTextStyles.body.body4
                color: ThemeAccessor.colors.text.secondary
            }
        }
    }
}
