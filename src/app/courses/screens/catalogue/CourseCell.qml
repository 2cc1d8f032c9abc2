import QtQuick
import Tavrimo.Kit

// A catalogue card: the title, an optional second line and the accent strip down the left edge.
CardTile {
    id: root

    property string title
    property string subtitle
    property color accent

    implicitHeight: Math.max(64, texts.implicitHeight + 32)
    tappable: true
    accessibleName: title

    Rectangle {
        x: 0
        width: 9
        height: root.height
        radius: 12
        color: root.accent

        // Only the left corners are round.
        Rectangle {
            x: 4
            width: 5
            height: parent.height
            color: root.accent
        }
    }

    Column {
        id: texts
        x: 25
        width: root.width - 41
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        TvText {
            width: parent.width
            text: root.title
            textStyle: ThemeAccessor.textStyles.style20
            color: ThemeAccessor.colors.text.primary
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }

        TvText {
            width: parent.width
            visible: root.subtitle !== ""
            text: root.subtitle
            textStyle: ThemeAccessor.textStyles.style21
            color: ThemeAccessor.colors.text.secondary
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }
    }
}
