pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Kit

// A sentence with links in it that wraps between words like plain text; each link is a Tab stop.
// `parts`: a list of {text}, {text, link}, {html} (one word of rich text, kept whole) and {lineBreak: true};
// `linkActivated(link)` names the link pressed. Its lines start at the left, or are centred with `centred`.
Item {
    id: root

    property var parts: []
    property var textStyle: ThemeAccessor.newTextStyles.body.body3
    property color color: ThemeAccessor.colors.text.primary
    property bool centred: false

    signal linkActivated(string link)

    // Words keep their following space, links stay whole.
    readonly property var pieces: {
        const out = []
        for (const part of root.parts) {
            if (part.link !== undefined) {
                out.push({ text: part.text, link: part.link })
                continue
            }
            if (part.html !== undefined || part.lineBreak === true) {
                out.push({ text: part.html ?? "", link: "", rich: part.html !== undefined,
                           lineBreak: part.lineBreak === true })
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

    // Places the pieces in lines as wide as the sentence; a piece wider than a line has a line of its own, and a
    // line break ends its line.
    function layOut() {
        const lines = []
        let line = { items: [], width: 0, height: 0 }
        for (let i = 0; i < made.count; ++i) {
            const piece = made.itemAt(i)
            if (!piece)
                continue
            if (line.items.length > 0 && line.width + piece.implicitWidth > root.width) {
                lines.push(line)
                line = { items: [], width: 0, height: 0 }
            }
            line.items.push(piece)
            line.width += piece.implicitWidth
            line.height = Math.max(line.height, piece.implicitHeight)
            if (piece.isBreak) {
                lines.push(line)
                line = { items: [], width: 0, height: 0 }
            }
        }
        if (line.items.length > 0)
            lines.push(line)
        let y = 0
        let widest = 0
        for (const each of lines) {
            let x = root.centred ? Math.max(0, (root.width - each.width) / 2) : 0
            for (const piece of each.items) {
                piece.x = x
                piece.y = y
                x += piece.implicitWidth
            }
            y += each.height
            widest = Math.max(widest, each.width)
        }
        root.implicitHeight = y
        root.implicitWidth = widest
    }

    onWidthChanged: root.layOut()
    onCentredChanged: root.layOut()

    Repeater {
        id: made
        model: root.pieces

        Item {
            id: piece
            required property var modelData
            readonly property bool isLink: piece.modelData.link !== ""
            readonly property bool isBreak: piece.modelData.lineBreak === true

            // A line break takes no room in its line but the line's height.
            implicitWidth: isLink ? link.implicitWidth : isBreak ? 0 : word.implicitWidth
            implicitHeight: isLink ? link.implicitHeight : word.implicitHeight
            width: implicitWidth
            height: implicitHeight
            onImplicitWidthChanged: root.layOut()
            onImplicitHeightChanged: root.layOut()

            TvText {
                id: word
                visible: !piece.isLink
                text: piece.modelData.text
                textFormat: piece.modelData.rich === true ? Text.RichText : Text.PlainText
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
        onItemAdded: root.layOut()
        onItemRemoved: root.layOut()
    }
}
