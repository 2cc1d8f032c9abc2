import QtQuick
import Tavrimo.Kit

// A small card 100 high: a value above its caption, an icon at the top-right edge.
Rectangle {
    id: root

    property string value
    property string caption
    property bool isHighlighted
    property url iconSource
    property color iconColor: ThemeAccessor.colors.resultsScreen.text
    readonly property color textColor: isHighlighted ? ThemeAccessor.colors.resultsScreen.cardText : ThemeAccessor.colors.resultsScreen.text

    implicitWidth: 160
    implicitHeight: 100
    radius: 16
    color: isHighlighted ? ThemeAccessor.colors.resultsScreen.cardBackground : ThemeAccessor.colors.resultsScreen.deepBlue

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 16
        anchors.rightMargin: 40
        spacing: 2

        TvText {
            objectName: "valueText"
            width: parent.width
            text: root.value
            textStyle: ThemeAccessor.newTextStyles.result.result5
            color: root.textColor
            elide: Text.ElideRight
        }

        TvText {
            width: parent.width
            text: root.caption
            textStyle: ThemeAccessor.newTextStyles.body.body3
            color: root.textColor
            elide: Text.ElideRight
        }
    }

    TintedIcon {
        objectName: "icon"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 12
        iconSource: root.iconSource
        color: root.iconColor
    }
}
