import QtQuick
import Tavrimo.Kit

// One answer of a quiz question. Its colours follow the answer's style; a right answer revealed
// after a wrong choice blinks twice in green and stays green.
Item {
    id: root

    // id, text, style ("empty", "correct", "reclaimed", "incorrect", "unknown") and isEnabled
    required property var answer

    // 0 shows the resting colours, 1 those of the style.
    property real progress: 1
    property string shownStyle: answer.style
    readonly property alias blinking: blink.running

    readonly property color green: ThemeAccessor.colors.additional.green
    readonly property color red: ThemeAccessor.colors.additional.red
    readonly property color restBorder: ThemeAccessor.colors.background.divider
    readonly property color restBackground: ThemeAccessor.colors.background.card
    readonly property bool isRight: shownStyle === "correct" || shownStyle === "reclaimed"
    readonly property color styleBorder: isRight ? green : shownStyle === "incorrect" ? red
                                       : shownStyle === "unknown" ? ThemeAccessor.colors.primary : restBorder
    readonly property color styleStrip: isRight ? green : shownStyle === "incorrect" ? red : "transparent"
    readonly property color styleBackground: isRight ? ThemeAccessor.colors.background.success
                                           : shownStyle === "incorrect" ? ThemeAccessor.colors.background.error
                                           : restBackground

    signal answered(int answerId)
    // Enter or Space on a tile that takes no answer: as a click there, it goes to the question.
    signal passedOn()

    function mix(from, to, t) {
        return Qt.rgba(from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                       from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t)
    }

    function settle() {
        const style = answer.style
        if (style === shownStyle)
            return
        shownStyle = style
        if (style === "reclaimed") {
            blink.restart()
        } else {
            blink.stop()
            progress = 1
        }
    }

    Connections {
        target: root
        function onAnswerChanged() { root.settle() }
    }

    width: parent ? parent.width : implicitWidth
    implicitHeight: tile.implicitHeight + 12

    SequentialAnimation {
        id: blink
        PropertyAction { target: root; property: "progress"; value: 0 }
        PauseAnimation { duration: 100 }
        NumberAnimation { target: root; property: "progress"; from: 0; to: 1; duration: 120 }
        NumberAnimation { target: root; property: "progress"; from: 1; to: 0; duration: 120 }
        NumberAnimation { target: root; property: "progress"; from: 0; to: 1; duration: 120 }
    }

    CardTile {
        id: tile
        objectName: "answerTile"
        y: 6
        width: parent.width
        implicitHeight: label.implicitHeight + 24
        color: root.mix(root.restBackground, root.styleBackground, root.progress)
        border.color: root.mix(root.restBorder, root.styleBorder, root.progress)

        // The strip over the left edge, its left corners following the tile's.
        Item {
            width: 11
            height: tile.height
            clip: true

            Rectangle {
                width: 11 + 12
                height: parent.height
                radius: 12
                color: root.mix(Qt.rgba(root.styleStrip.r, root.styleStrip.g, root.styleStrip.b, 0),
                                root.styleStrip, root.progress)
            }
        }

        TvText {
            id: label
            x: 20
            y: 12
            width: tile.width - 40
            wrapMode: Text.Wrap
            textFormat: Text.RichText
            textStyle: ThemeAccessor.newTextStyles.test.test2
            text: RichTextFormatter.textHtml(root.answer.text)
        }

        Rectangle {
            anchors.fill: parent
            radius: 12
            visible: tap.pressed
            color: Qt.rgba(ThemeAccessor.colors.text.primary.r, ThemeAccessor.colors.text.primary.g,
                           ThemeAccessor.colors.text.primary.b, 0.08)
        }

        // Takes the press, so the question under it does not move on; a disabled tile lets it through.
        ClickHandler {
            id: tap
            enabled: root.answer.isEnabled
            onTapped: root.answered(root.answer.id)
        }

        // The answered tile keeps the keyboard until the user moves on, so Tab goes on from it and
        // Enter moves on; then it leaves the tab order like every tile that takes no answer.
        FocusRing {
            radius: 12
            enabled: root.answer.isEnabled || activeFocus
            accessibleName: root.answer.text
            onActivated: {
                if (root.answer.isEnabled)
                    root.answered(root.answer.id)
                else
                    root.passedOn()
            }
        }
    }
}
