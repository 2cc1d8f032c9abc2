pragma ComponentBehavior: Bound

import QtQuick
import QtWebEngine
import Tavrimo

// The web engine's view of one article, in a file of its own: the engine is loaded only when it
// shows something.
WebEngineView {
    id: web

    required property PracticeArticleLinks links

    objectName: "articleWebView"
    focus: true
    activeFocusOnTab: true

    settings.localContentCanAccessFileUrls: false
    settings.localContentCanAccessRemoteUrls: false
    settings.javascriptCanOpenWindows: false
    settings.javascriptCanAccessClipboard: false
    settings.pluginsEnabled: false

    onNavigationRequested: request => {
        if (web.links.showsInside(request.url))
            return
        request.action = WebEngineNavigationRequest.IgnoreRequest
        if (request.isMainFrame && request.navigationType === WebEngineNavigationRequest.LinkClickedNavigation)
            web.links.openOutside(request.url)
    }
    // A link meant for another window opens here when it is an article, else outside.
    onNewWindowRequested: request => {
        if (web.links.showsInside(request.requestedUrl))
            web.url = request.requestedUrl
        else if (request.userInitiated)
            web.links.openOutside(request.requestedUrl)
    }

    CustomLoadingIndicator {
        objectName: "articleLoading"
        anchors.centerIn: parent
        visible: web.loading
    }
}
