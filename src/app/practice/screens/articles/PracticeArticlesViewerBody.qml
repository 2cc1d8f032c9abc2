pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Kit
import Tavrimo.Practice

// The article in the in-app web view. Only the articles site over https is shown here; a link
// elsewhere is offered to the system browser, and nothing of the application or the computer's
// files is reachable from the page. Where the web engine cannot start, the error says so and the
// engine is never loaded.
Item {
    id: root

    required property url url
    required property PracticeArticleLinks links
    required property bool webEngineCanStart
    readonly property bool shown: webEngineCanStart && links.showsInside(url)

    TvText {
        objectName: "articleError"
        anchors.centerIn: parent
        width: parent.width - 64
        visible: !root.shown || (webLoader.item?.failed ?? false)
        text: "Не удалось открыть статью"
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textStyle: ThemeAccessor.newTextStyles.body.body3
        color: ThemeAccessor.colors.text.primary
    }

    // By address, not by type, so that the engine's module is not even imported when not shown.
    Loader {
        id: webLoader
        anchors.fill: parent
        visible: !(item?.failed ?? false)
        focus: true
        Component.onCompleted: {
            if (root.shown)
                webLoader.setSource(Qt.resolvedUrl("PracticeArticleWebView.qml"), {url: root.url, links: root.links})
        }
    }
}
