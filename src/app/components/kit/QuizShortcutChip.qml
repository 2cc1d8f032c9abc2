import QtQuick
import QtQuick.Layouts
import Tavrimo.Kit

// A shortcut chip: a line of text, optionally with a second, smaller one under it.
Rectangle {
    id: root

    property string title
    property string subtitle
    // Whether the keyboard starts on this chip when its sheet opens.
    property alias startsFocused: ring.focus

    signal tapped()

    // Moves the keyboard here, as Tab would.
    function takeKeyboard() {
        ring.forceActiveFocus(Qt.TabFocusReason)
    }

    implicitWidth: Math.max(56, column.implicitWidth + 24)
    implicitHeight: column.implicitHeight + 12
    radius: 8
    color: tap.pressed ? Qt.darker(ThemeAccessor.colors.background.card, 1.1) : ThemeAccessor.colors.background.card
    border.width: 1
    border.color: ThemeAccessor.colors.background.divider

    ColumnLayout {
        id: column
        anchors.centerIn: parent
        spacing: 0

        TvText {
            Layout.alignment: Qt.AlignHCenter
            text: root.title
            textStyle: ThemeAccessor.textStyles.style9
            color: ThemeAccessor.colors.text.primary
        }

        TvText {
            Layout.alignment: Qt.AlignHCenter
            visible: root.subtitle !== ""
            text: root.subtitle
            textStyle: ThemeAccessor.newTextStyles.info.info1
            color: ThemeAccessor.colors.text.hint
        }
    }

    ClickHandler {
        id: tap
        onTapped: root.tapped()
    }

    FocusRing {
        id: ring
        radius: 8
        accessibleName: root.title
        onActivated: root.tapped()
    }
}
