pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tavrimo.Kit

// The outlined single-line field of the account screens: a label on the outline, a hint or an
// error under it. An obscured field can show its text on request.
ColumnLayout {
    id: root

    property string label
    property string hint
    property string error
    property bool obscured: false
    property bool digitsOnly: false
    property int maximumLength: 32767
    // Characters matching it are dropped as they are typed or pasted.
    property var dropPattern: null
    property alias text: field.text
    property alias field: field

    // The text after every edit, on Enter, and when the field loses the keyboard.
    signal edited(string text)
    signal submitted(string text)
    signal fieldLeft(string text)

    readonly property color outlineColor: root.error !== "" ? "#FFF87A71"
                                        : (field.activeFocus || field.text !== "") ? ThemeAccessor.colors.primary
                                        : "#FF79747E"

    spacing: 4
    Layout.maximumWidth: 330

    TvTextField {
        id: field
        objectName: "field"
        property bool revealed: false

        Layout.fillWidth: true
        Layout.topMargin: 8
        implicitHeight: 56
        leftPadding: 16
        rightPadding: root.obscured ? reveal.width + 12 : 16
        verticalAlignment: TextInput.AlignVCenter
        font: ThemeAccessor.newTextStyles.body.body1.font
        color: ThemeAccessor.colors.text.primary
        placeholderText: ""
        echoMode: root.obscured && !revealed ? TextInput.Password : TextInput.Normal
        passwordCharacter: "*"
        maximumLength: root.maximumLength
        validator: root.digitsOnly ? digits : null
        inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase | Qt.ImhSensitiveData
                          | (root.digitsOnly ? Qt.ImhDigitsOnly : 0)
        Accessible.name: root.label
        background: Rectangle {
            radius: 4
            color: "transparent"
            border.width: field.activeFocus ? 2 : 1
            border.color: root.outlineColor
        }

        RegularExpressionValidator {
            id: digits
            regularExpression: /[0-9]*/
        }

        onTextEdited: {
            const single = text.replace(/[\r\n]/g, "")
            const cleaned = root.dropPattern ? single.replace(root.dropPattern, "") : single
            if (cleaned !== text) {
                const cursor = Math.max(0, cursorPosition - (text.length - cleaned.length))
                text = cleaned
                cursorPosition = cursor
            }
            root.edited(text)
        }
        onAccepted: root.submitted(text)
        onActiveFocusChanged: {
            if (!activeFocus)
                root.fieldLeft(text)
        }

        Rectangle {
            x: 12
            y: -height / 2
            width: labelText.implicitWidth + 8
            height: labelText.implicitHeight
            color: ThemeAccessor.colors.background.page

            TvText {
                id: labelText
                objectName: "fieldLabel"
                x: 4
                text: root.label
                textStyle: ThemeAccessor.textStyles.style14
                color: root.error !== "" ? "#FFF87A71"
                     : field.activeFocus ? ThemeAccessor.colors.primary
                     : ThemeAccessor.colors.text.hint
            }
        }

        TvTextButton {
            id: reveal
            objectName: "reveal"
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            horizontalPadding: 8
            visible: root.obscured
            title: field.revealed ? "Скрыть" : "Показать"
            textStyle: ThemeAccessor.textStyles.style14
            color: ThemeAccessor.colors.text.hint
            onTapped: field.revealed = !field.revealed
        }
    }

    // Holds its line even when empty: leaving the field may judge it and show or clear an error, and that
    // happens on the press that takes the keyboard away; a line that came or went then would move the
    // link under the held button, and the release would miss it.
    TvText {
        objectName: "hint"
        Layout.fillWidth: true
        Layout.leftMargin: 16
        text: root.error !== "" ? root.error : root.hint
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 5
        elide: Text.ElideRight
        textStyle: ThemeAccessor.textStyles.style21
        color: root.error !== "" ? "#FFF87A71" : ThemeAccessor.colors.text.hint
    }
}
