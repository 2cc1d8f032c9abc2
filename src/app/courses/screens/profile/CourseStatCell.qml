import QtQuick
import Tavrimo.Kit

// A grey caption over its value and an optional second line.
Column {
    id: root

    property string caption
    property string value
    property string secondLine

    spacing: 0

    TvText {
        width: parent.width
        wrapMode: Text.Wrap
        text: root.caption
        textStyle: ThemeAccessor.newTextStyles.body.body4
        color: ThemeAccessor.colors.text.secondary
    }

    TvText {
        objectName: "value"
        width: parent.width
        topPadding: 6
        wrapMode: Text.Wrap
        text: root.value
        textStyle: ThemeAccessor.newTextStyles.heading.heading5
        color: ThemeAccessor.colors.text.primary
    }

    TvText {
        width: parent.width
        topPadding: 2
        visible: root.secondLine !== ""
        wrapMode: Text.Wrap
        text: root.secondLine
        textStyle: ThemeAccessor.newTextStyles.body.body4
        color: ThemeAccessor.colors.text.secondary
    }
}
