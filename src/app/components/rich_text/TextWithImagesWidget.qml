pragma ComponentBehavior: Bound
import QtQuick
import Tavrimo.Kit

// Content text with task images and raised or lowered figures; the text itself never becomes markup.
Column {
    id: root

    property string text
    property var textStyle: ThemeAccessor.textStyles.style8
    property color color: ThemeAccessor.colors.text.primary
    // A link that follows the text's last word (on a line of its own after an image), a Tab stop named
    // `trailingLinkName`.
    property string trailingLink
    property string trailingLinkName
    readonly property var allBlocks: RichTextFormatter.imageTextBlocks(text, trailingLink !== "")
    readonly property var lastBlock: allBlocks.length > 0 ? allBlocks[allBlocks.length - 1] : null
    // The last paragraph goes word by word before the link.
    readonly property bool linkEndsParagraph: trailingLink !== "" && lastBlock !== null && lastBlock.image !== true
    readonly property var blocks: linkEndsParagraph ? allBlocks.slice(0, -1) : allBlocks

    // An inline image was tapped.
    signal imageOpened(url source, string heroTag)
    signal trailingLinkActivated()

    Repeater {
        model: root.blocks

        delegate: Item {
            id: block

            required property var modelData
            readonly property bool isImage: modelData.image === true

            width: root.width
            implicitHeight: isImage ? image.implicitHeight : paragraph.implicitHeight
            height: implicitHeight

            TvText {
                id: paragraph
                width: parent.width
                visible: !block.isImage
                textFormat: Text.RichText
                text: block.isImage ? "" : block.modelData.html
                textStyle: root.textStyle
                color: root.color
                wrapMode: Text.Wrap
            }

            // A paragraph block keeps an empty name, so it never loads anything.
            InlineImage {
                id: image
                width: parent.width
                visible: block.isImage
                name: block.isImage ? block.modelData.name : ""
                onOpened: (source, heroTag) => root.imageOpened(source, heroTag)
            }
        }
    }

    LinkedSentence {
        width: root.width
        visible: root.trailingLink !== ""
        parts: visible ? (root.linkEndsParagraph ? root.lastBlock.words : [])
                         .concat([{ text: root.trailingLink, link: root.trailingLinkName }]) : []
        textStyle: root.textStyle
        color: root.color
        onLinkActivated: root.trailingLinkActivated()
    }
}
