import QtQuick
import Tavrimo.Kit

// A value with its caption and a description on a light card, the icon over its top-right corner.
Item {
    id: root

    property string value
    property string caption
    property string description
    property url iconSource
    property color iconColor: ThemeAccessor.colors.additional.red

    implicitWidth: 320
    implicitHeight: card.height + 8

    Rectangle {
        id: card
        y: 8
        width: parent.width - 8
        height: content.implicitHeight + 32
        radius: 16
        color: ThemeAccessor.colors.resultsScreen.cardBackground

        Column {
            id: content
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 4

            Row {
                width: parent.width
                spacing: 8

                TvText {
                    id: valueText
                    objectName: "valueText"
                    text: root.value
                    textStyle: ThemeAccessor.newTextStyles.result.result5
                    color: ThemeAccessor.colors.resultsScreen.cardText
                }

                TvText {
                    anchors.baseline: valueText.baseline
                    width: parent.width - valueText.width - parent.spacing - 24
                    text: root.caption
                    textStyle: ThemeAccessor.newTextStyles.body.body3
                    color: ThemeAccessor.colors.resultsScreen.cardText
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
            }

            TvText {
                objectName: "descriptionText"
                width: parent.width
                text: root.description
                textStyle: ThemeAccessor.newTextStyles.body.body4
                color: ThemeAccessor.colors.resultsScreen.cardText
                wrapMode: Text.Wrap
            }
        }
    }

    TintedIcon {
        objectName: "icon"
        anchors.right: parent.right
        width: 28
        height: 28
        iconSource: root.iconSource
        color: root.iconColor
    }
}
