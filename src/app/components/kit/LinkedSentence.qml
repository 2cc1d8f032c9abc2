pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Kit

// A sentence with links in it that wraps between words like plain text; each link is a Tab stop.
// `parts`: a list of {text} and {text, link}; `linkActivated(link)` names the link pressed.
Flow {
    id: root

    property var parts: []
    property var textStyle: ThemeAccessor.newTextStyles.body.body3
    property color color: ThemeAccessor.colors.text.primary

    signal linkActivated(string link)

    // Words keep their following space, links stay whole.
    readonly property var pieces: {
        const out = []
        for (const part of root.parts) {
            if (part.link !== undefined) {
                out.push({ text: part.text, link: part.link })
                continue
            }
            const words = part.text.split(" ")
            words.forEach((word, i) => {
                const spaced = i < words.length - 1 ? word + " " : word
                if (spaced !== "")
                    out.push({ text: spaced, link: "" })
            })
        }
        return out
    }

    spacing: 0

    Repeater {
        model: root.pieces

        Item {
            id: piece
            required property var modelData
            readonly property bool isLink: piece.modelData.link !== ""

            implicitWidth: isLink ? link.implicitWidth : word.implicitWidth
            implicitHeight: isLink ? link.implicitHeight : word.implicitHeight

            TvText {
                id: word
                visible: !piece.isLink
                text: piece.modelData.text
                textFormat: Text.PlainText
                textStyle: root.textStyle
                color: root.color
            }

            TextLink {
                id: link
                objectName: piece.modelData.link
                visible: piece.isLink
                enabled: piece.isLink
                minimumHeight: 0
                title: piece.modelData.text
                textStyle: root.textStyle
                onTapped: root.linkActivated(piece.modelData.link)
            }
        }
    }
}
