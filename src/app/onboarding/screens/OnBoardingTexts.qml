import QtQuick
import Tavrimo.Kit

// A page's title and text, centred; they keep their size whatever the system text size.
Column {
    id: root

    property string title
    property string text

    spacing: 12

    TvText {
        x: 24
        width: parent.width - 48
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: root.title
        textStyle: ThemeAccessor.newTextStyles.heading.heading2
        color: ThemeAccessor.colors.text.primary
    }

    TvText {
        x: 24
        width: parent.width - 48
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: root.text
        textStyle: ThemeAccessor.newTextStyles.body.body2
        color: ThemeAccessor.colors.text.secondary
    }
}
