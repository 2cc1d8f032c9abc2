import QtQuick
import Tavrimo.Kit

// One paragraph of content text with links; a link opens in the browser, web addresses only.
TvText {
    id: root

    property string content

    textFormat: Text.RichText
    text: RichTextFormatter.linksHtml(content, ThemeAccessor.colors.text.contentLink)
    wrapMode: Text.Wrap
    onLinkActivated: link => RichTextFormatter.openLink(link)

    HoverHandler {
        cursorShape: root.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}
