import QtQuick
import QtQuick.Layouts
import Tavrimo.Kit

// The count field of the count sheets: digits only, a floating label and a text under it.
ColumnLayout {
    id: root

    readonly property alias text: field.text
    // The holder's text: the field takes it whenever it differs (a shortcut writes it), the cursor at its end.
    property string stateText
    property string helperText

    signal edited(string text)
    // Enter in the field: the form's "Решать", when it is enabled.
    signal submitted()

    onStateTextChanged: {
        if (field.text !== stateText) {
            field.text = stateText
            field.cursorPosition = field.text.length
        }
    }

    spacing: 4

    TvTextField {
        id: field
        objectName: "countField"
        readonly property bool floating: activeFocus || text !== ""

        Layout.fillWidth: true
        topPadding: 26
        bottomPadding: 10
        leftPadding: 12
        rightPadding: 12
        validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
        inputMethodHints: Qt.ImhDigitsOnly
        font: ThemeAccessor.newTextStyles.body.body1.font
        color: ThemeAccessor.colors.text.primary
        focus: true
        Accessible.name: label.text
        background: Rectangle {
            radius: 8
            color: ThemeAccessor.colors.background.card
            border.width: field.activeFocus ? 2 : 1
            border.color: field.activeFocus ? ThemeAccessor.colors.primary : ThemeAccessor.colors.background.divider
        }
        onTextEdited: root.edited(text)
        onAccepted: root.submitted()

        TvText {
            id: label
            x: field.leftPadding
            y: field.floating ? 8 : (field.height - height) / 2
            text: "Количество вопросов"
            textStyle: field.floating ? ThemeAccessor.textStyles.style14 : ThemeAccessor.newTextStyles.body.body1
            color: field.activeFocus ? ThemeAccessor.colors.primary : ThemeAccessor.colors.text.hint
        }
    }

    TvText {
        Layout.fillWidth: true
        text: root.helperText
        wrapMode: Text.Wrap
        maximumLineCount: 5
        elide: Text.ElideRight
        textStyle: ThemeAccessor.textStyles.style21
        color: ThemeAccessor.colors.text.hint
    }
}
