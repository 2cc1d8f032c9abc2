import QtQuick
import QtQuick.Layouts
import Tavrimo.Kit
import Tavrimo.Streak

// The count with its picture and the line of encouragement.
CardTile {
    id: root

    required property StreakCubit cubit

    implicitHeight: column.implicitHeight + 32

    ColumnLayout {
        id: column
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 16

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4

                Text {
                    objectName: "count"
                    Layout.fillWidth: true
                    text: root.cubit.countText
                    textFormat: Text.PlainText
                    font.family: ThemeAccessor.textStyles.style1.font.family
                    font.pixelSize: 44
                    font.weight: Font.Bold
                    color: "transparent"
                    style: Text.Outline
                    styleColor: ThemeAccessor.colors.primary
                    elide: Text.ElideRight
                }

                TvText {
                    Layout.fillWidth: true
                    text: "в ударе!"
                    textStyle: ThemeAccessor.textStyles.style5
                    color: ThemeAccessor.colors.text.primary
                }
            }

            Image {
                objectName: "headerPicture"
                Layout.preferredWidth: 111
                Layout.preferredHeight: 111
                sourceSize.width: 222
                sourceSize.height: 222
                source: root.cubit.headerPicture
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: motivation.implicitHeight + 24
            radius: 12
            color: ThemeAccessor.colors.background.info

            RowLayout {
                id: motivation
                x: 12
                y: 12
                width: parent.width - 24
                spacing: 10

                TvText {
                    objectName: "motivationEmoji"
                    text: root.cubit.motivationEmoji
                    textStyle: ThemeAccessor.textStyles.style5
                }

                TvText {
                    objectName: "motivationText"
                    Layout.fillWidth: true
                    text: root.cubit.motivationText
                    textStyle: ThemeAccessor.textStyles.style12
                    color: ThemeAccessor.colors.text.primary
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
