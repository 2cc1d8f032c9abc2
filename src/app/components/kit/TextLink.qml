import QtQuick
import Tavrimo.Kit

// An underlined link inside a text; reachable with Tab, pressed with Enter or Space.
Item {
    id: root

    property string title
    property var textStyle: ThemeAccessor.newTextStyles.body.body3
    property color color: ThemeAccessor.colors.text.link
    // A Tab stop the pointer can hit easily; inside a sentence the link is as tall as its words.
    property real minimumHeight: 32

    signal tapped()

    implicitWidth: label.implicitWidth
    implicitHeight: Math.max(minimumHeight, label.implicitHeight)

    TvText {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, root.width)
        text: root.title
        textFormat: Text.PlainText
        textStyle: root.textStyle
        elide: Text.ElideRight
        color: !root.enabled ? ThemeAccessor.colors.text.hint
             : tap.pressed ? Qt.rgba(root.color.r, root.color.g, root.color.b, 0.5) : root.color
    }

    // The underline, drawn apart so the text keeps its style's font.
    Rectangle {
        x: label.x
        y: label.y + label.baselineOffset + 2
        width: label.contentWidth
        height: 1
        color: label.color
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    ClickHandler {
        id: tap
        enabled: root.enabled
        onTapped: root.tapped()
    }

    FocusRing {
        radius: 4
        enabled: root.enabled
        accessibleName: root.title
        onActivated: root.tapped()
    }
}
