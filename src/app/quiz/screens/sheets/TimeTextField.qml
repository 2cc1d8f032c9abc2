import QtQuick
import QtQuick.Layouts
import Tavrimo.Kit

// A centred field of at most two digits with a line of text under it.
ColumnLayout {
    id: root

    property alias text: field.text
    property alias fieldActiveFocus: field.activeFocus
    property string helperText

    signal edited()
    signal submitted()
    signal focusLost()

    // The keyboard handed on from the field before, as by Tab.
    function takeFocus() {
        field.forceActiveFocus(Qt.TabFocusReason)
    }

    spacing: 4

    TvTextField {
        id: field
        objectName: "timeField"
        Layout.preferredWidth: 96
        Layout.alignment: Qt.AlignHCenter
        horizontalAlignment: TextInput.AlignHCenter
        maximumLength: 2
        validator: RegularExpressionValidator { regularExpression: /[0-9]{0,2}/ }
        inputMethodHints: Qt.ImhDigitsOnly
        font: ThemeAccessor.newTextStyles.heading.heading1.font
        color: ThemeAccessor.colors.text.primary
        background: Rectangle {
            radius: 8
            color: ThemeAccessor.colors.background.card
            border.width: field.activeFocus ? 2 : 1
            border.color: field.activeFocus ? ThemeAccessor.colors.primary : ThemeAccessor.colors.background.divider
        }
        onTextChanged: root.edited()
        onAccepted: root.submitted()
        // A click empties the field for a new value; the keyboard reaching it selects the value instead.
        onActiveFocusChanged: {
            if (!activeFocus)
                root.focusLost()
            else if (focusReason === Qt.MouseFocusReason)
                text = ""
        }
    }

    TvText {
        Layout.alignment: Qt.AlignHCenter
        text: root.helperText
        maximumLineCount: 1
        elide: Text.ElideRight
        textStyle: ThemeAccessor.newTextStyles.info.info1
        color: ThemeAccessor.colors.text.hint
    }
}
