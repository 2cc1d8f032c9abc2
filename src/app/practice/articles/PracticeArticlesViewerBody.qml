pragma ComponentBehavior: Bound

import QtQuick
import QtWebEngine
import Tavrimo

// The article in the in-app web view. Only the articles site over https is shown here; a link
// elsewhere is offered to the system browser, and nothing of the application or the computer's
// files is reachable from the page.
Item {
    id: root

    required property url url
    required property PracticeArticleLinks links
    readonly property bool shown: links.showsInside(url)

    TvText {
        objectName: "articleError"
        anchors.centerIn: parent
        width: parent.width - 64
        visible: !root.shown
        text: "Не удалось открыть статью"
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textStyle: ThemeAccessor.newTextStyles.body.body3
        color: ThemeAccessor.colors.text.primary
    }

    BoundLoader {
        id: loader
        anchors.fill: parent
        active: root.shown
        sourceComponent: Component {
            WebEngineView {
                id: web
                objectName: "articleWebView"
                url: root.url
                focus: true
                activeFocusOnTab: true

                settings.localContentCanAccessFileUrls: false
                settings.localContentCanAccessRemoteUrls: false
                settings.javascriptCanOpenWindows: false
                settings.javascriptCanAccessClipboard: false
                settings.pluginsEnabled: false

                onNavigationRequested: request => {
                    if (root.links.showsInside(request.url))
                        return
                    request.action = WebEngineNavigationRequest.IgnoreRequest
                    if (request.isMainFrame && request.navigationType === WebEngineNavigationRequest.LinkClickedNavigation)
                        root.links.openOutside(request.url)
                }
                // A link meant for another window opens here when it is an article, else outside.
                onNewWindowRequested: request => {
                    if (root.links.showsInside(request.requestedUrl))
                        web.url = request.requestedUrl
                    else if (request.userInitiated)
                        root.links.openOutside(request.requestedUrl)
                }

                CustomLoadingIndicator {
                    objectName: "articleLoading"
                    anchors.centerIn: parent
                    visible: web.loading
                }
            }
        }
    }
}
