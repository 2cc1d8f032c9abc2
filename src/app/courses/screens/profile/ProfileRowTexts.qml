import QtQuick
import Tavrimo.Kit

// The icon, title and optional second line of a settings row or tile.
Row {
    id: root

    property url iconSource
    property string title
    property string subtitle
    property bool hasSubtitle: false

    spacing: 16

    TintedIcon {
        anchors.verticalCenter: parent.verticalCenter
        width: 30
        height: 30
        iconSource: root.iconSource
        color: ThemeAccessor.colors.primary
    }

    Column {
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - 46
        spacing: 2

        TvText {
            width: parent.width
            text: root.title
            wrapMode: Text.WordWrap
            textStyle: ThemeAccessor.newTextStyles.body.body1
            color: ThemeAccessor.colors.text.primary
        }

        TvText {
            objectName: "subtitle"
            width: parent.width
            visible: root.hasSubtitle
            text: root.subtitle
            maximumLineCount: 1
            elide: Text.ElideRight
            textStyle: ThemeAccessor.newTextStyles.body.body4
            color: ThemeAccessor.colors.text.secondary
        }
    }
}
