pragma ComponentBehavior: Bound

import QtQuick
import QtWebEngine
import Tavrimo.Kit
import Tavrimo.Practice

// The web engine's view of one article, in a file of its own: the engine is loaded only when it
// shows something.
WebEngineView {
    id: web

    required property PracticeArticleLinks links
    // The last page asked for did not load (no connection, a refused certificate): the body says so in
    // Russian, where the engine's own error page would speak English.
    property bool failed: false

    objectName: "articleWebView"
    focus: true
    activeFocusOnTab: true

    settings.localContentCanAccessFileUrls: false
    settings.localContentCanAccessRemoteUrls: false
    settings.javascriptCanOpenWindows: false
    settings.javascriptCanAccessClipboard: false
    settings.pluginsEnabled: false
    settings.errorPageEnabled: false

    onLoadingChanged: loadingInfo => {
        switch (loadingInfo.status) {
        case WebEngineView.LoadStartedStatus:
            progressLine.loadStarted()
            break
        case WebEngineView.LoadSucceededStatus:
            web.failed = false
            progressLine.loadStopped()
            break
        case WebEngineView.LoadStoppedStatus:
            progressLine.loadStopped()
            break
        case WebEngineView.LoadFailedStatus:
            web.failed = true
            progressLine.loadFailed()
            break
        }
    }
    onLoadProgressChanged: progressLine.progressReported(web.loadProgress)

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

    WebProgressLine {
        id: progressLine
        objectName: "articleProgress"
        // Over the page, which the engine adds once it draws.
        z: 1
        anchors.top: parent.top
        width: parent.width
    }
}
