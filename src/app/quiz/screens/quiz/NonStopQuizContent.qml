import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavrimo.Kit
import Tavrimo.Quiz

// Non-stop: the progress row (answered share and elapsed time) over the current question.
ColumnLayout {
    id: root

    required property QuizPageHolders holders

    spacing: 0

    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: 34
        color: ThemeAccessor.colors.appBar

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            spacing: 16

            ProgressBar {
                id: bar
                objectName: "nonStopProgress"
                Layout.fillWidth: true
                from: 0
                to: 1
                value: root.holders.nonStop.progress
                background: Rectangle {
                    implicitHeight: 4
                    radius: 2
                    color: Qt.rgba(ThemeAccessor.colors.text.link.r, ThemeAccessor.colors.text.link.g,
                                   ThemeAccessor.colors.text.link.b, 0.3)
                }
                contentItem: Item {
                    implicitHeight: 4
                    Rectangle {
                        width: bar.visualPosition * parent.width
                        height: parent.height
                        radius: 2
                        color: ThemeAccessor.colors.accent
                    }
                }
            }

            TvText {
                objectName: "nonStopDuration"
                color: ThemeAccessor.colors.text.onPrimary
                textStyle: ThemeAccessor.newTextStyles.nav.nav6
                text: root.holders.nonStop.durationText
            }
        }
    }

    SingleQuestionWidget {
        Layout.fillWidth: true
        Layout.fillHeight: true
        cubit: root.holders.singleQuestion
    }
}
