pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tavrimo.Kit
import Tavrimo.Quiz

// Asks for the length of a sprint: minutes and seconds, or a preset.
QuizSheet {
    id: root

    required property QuizRouteCloser closer
    property bool isButtonEnabled: false

    function durationSeconds() {
        if (!/^[0-9]+$/.test(minutes.text) || !/^[0-9]+$/.test(seconds.text))
            return -1
        return parseInt(minutes.text, 10) * 60 + parseInt(seconds.text, 10)
    }

    function evaluate() {
        // The fields set their first texts before both of them exist; the sheet evaluates once complete.
        if (minutes && seconds)
            isButtonEnabled = durationSeconds() > 0
    }

    function padded(text) {
        return text === "" ? "00" : text.length === 1 ? "0" + text : text
    }

    // The keyboard leaving the seconds goes on to "Решать"; with no time to start, to the presets that give one.
    function leaveSeconds() {
        if (isButtonEnabled)
            takeConfirmKeyboard()
        else
            (presets.itemAt(0) as QuizShortcutChip).takeKeyboard()
    }

    function preset(minutesText) {
        minutes.text = minutesText
        seconds.text = "00"
        evaluate()
    }

    canConfirm: isButtonEnabled
    onConfirmed: {
        const total = durationSeconds()
        if (total > 0)
            closer.chooseDuration(total * 1000)
    }
    Component.onCompleted: evaluate()

    content: [
        TvText {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: "Установите таймер"
            elide: Text.ElideRight
            textStyle: ThemeAccessor.textStyles.style20
            color: ThemeAccessor.colors.text.primary
        },
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 12

            TimeTextField {
                id: minutes
                objectName: "minutes"
                Layout.alignment: Qt.AlignTop
                text: "10"
                helperText: "Минуты"
                onFocusLost: {
                    text = root.padded(text)
                    root.evaluate()
                }
                onEdited: {
                    root.evaluate()
                    if (fieldActiveFocus && text.length === 2)
                        seconds.takeFocus()
                }
                onSubmitted: {
                    if (text !== "")
                        seconds.takeFocus()
                }
            }

            // The colon between the fields.
            Column {
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: 14
                spacing: 8
                Repeater {
                    model: 2
                    Rectangle {
                        width: 6
                        height: 6
                        radius: 3
                        color: ThemeAccessor.colors.text.primary
                    }
                }
            }

            TimeTextField {
                id: seconds
                objectName: "seconds"
                Layout.alignment: Qt.AlignTop
                text: "00"
                helperText: "Секунды"
                onFocusLost: {
                    const value = root.padded(text)
                    text = parseInt(value, 10) > 60 ? "60" : value
                    root.evaluate()
                }
                onEdited: {
                    root.evaluate()
                    if (fieldActiveFocus && text.length === 2)
                        root.leaveSeconds()
                }
                onSubmitted: {
                    if (text === "")
                        text = "00"
                    else
                        root.leaveSeconds()
                    root.evaluate()
                }
            }
        },
        // Centred under the fields, as all else on the sheet.
        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: 8

            Repeater {
                id: presets
                model: ["05", "10", "20"]

                QuizShortcutChip {
                    required property string modelData
                    objectName: "preset_" + modelData
                    title: modelData + ":00"
                    // The sheet opens on ten minutes, and the keyboard on their preset.
                    startsFocused: modelData === "10"
                    onTapped: root.preset(modelData)
                }
            }
        }
    ]
}
