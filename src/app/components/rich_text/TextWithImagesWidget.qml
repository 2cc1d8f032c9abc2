import QtQuick
import Tavrimo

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

        delegate: Loader {
            id: block

            required property var modelData

            width: root.width
            sourceComponent: modelData.image ? imageBlock : paragraphBlock

            Component {
                id: paragraphBlock

                TvText {
                    textFormat: Text.RichText
                    text: block.modelData.html
                    textStyle: root.textStyle
                    color: root.color
                    wrapMode: Text.Wrap
                }
            }

            Component {
                id: imageBlock

                InlineImage {
                    name: block.modelData.name
                    onOpened: (source, heroTag) => root.imageOpened(source, heroTag)
                }
            }
        }
    }
}
