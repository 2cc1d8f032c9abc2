import QtQuick
import QtQuick.Controls.Basic
import Tavrimo.Kit

// A transparent pill with a thin outline and its label in the primary colour.
AbstractButton {
    id: root

    required property string title

    text: title
    focusPolicy: Qt.NoFocus
    hoverEnabled: true
    leftPadding: 36
    rightPadding: 36
    topPadding: 12
    bottomPadding: 12

    background: Rectangle {
        radius: 20
        color: Qt.rgba(ThemeAccessor.colors.primary.r, ThemeAccessor.colors.primary.g, ThemeAccessor.colors.primary.b,
                       root.pressed ? 0.2 : root.hovered ? 0.08 : 0)
        border.width: 1
        border.color: ThemeAccessor.colors.primary

        FocusRing {
            radius: 20
            accessibleName: root.title
            onActivated: root.clicked()
        }
    }

    contentItem: TvText {
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: ThemeAccessor.colors.primary
        textStyle: ThemeAccessor.newTextStyles.button.button2
        text: root.title
    }
}
