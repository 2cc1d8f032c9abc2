pragma ComponentBehavior: Bound
import QtQuick
import Tavrimo.Kit

// Content text with task images and raised or lowered figures; the text itself never becomes markup.
Column {
    id: root

    property string text
    property var textStyle: ThemeAccessor.textStyles.style8
    property color color: ThemeAccessor.colors.text.primary
    readonly property var blocks: RichTextFormatter.imageTextBlocks(text)

    // An inline image was tapped.
    signal imageOpened(url source, string heroTag)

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
}
