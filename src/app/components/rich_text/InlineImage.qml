import QtQuick
import Tavrimo.Kit

// A task image from the network (through the engine's disk cache): a spinner while it loads, a
// retry text when it fails, the picture, at most 100 px high, once it is there.
Item {
    id: root

    required property string name
    readonly property string heroTag: "image_" + name
    property url source: name === "" ? "" : TaskImageUrls.urlFor(name)
    readonly property string viewState: picture.status === Image.Ready ? "data"
                                       : picture.status === Image.Error || String(source) === "" ? "failed"
                                       : "loading"
    property bool reloading: false

    signal opened(url source, string heroTag)

    function retry() {
        reloading = true
        reloading = false
    }

    implicitWidth: viewState === "data" ? picture.width : 320
    implicitHeight: viewState === "data" ? picture.height : 100

    Image {
        id: picture
        // The picture keeps its aspect ratio and never grows past its natural size.
        readonly property real shrink: implicitHeight > 0 ? Math.min(1, 100 / implicitHeight, root.width / implicitWidth) : 1
        width: implicitWidth * shrink
        height: implicitHeight * shrink
        visible: root.viewState === "data"
        source: root.reloading ? "" : root.source
        // Decoded off the UI thread no taller than shown; the zoomed view loads the picture whole.
        asynchronous: true
        sourceSize.height: 100
        // A failed load must not be served again from the shared pixmap cache on retry.
        cache: false
        fillMode: Image.PreserveAspectFit
    }

    Rectangle {
        anchors.fill: parent
        visible: root.viewState !== "data"
        color: ThemeAccessor.colors.background.imagePlaceholder

        Spinner {
            anchors.centerIn: parent
            visible: root.viewState === "loading"
        }

        TvText {
            objectName: "failureText"
            anchors.fill: parent
            anchors.margins: 8
            visible: root.viewState === "failed"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            textFormat: Text.StyledText
            color: ThemeAccessor.colors.text.imageFailure
            text: "Не удалось загрузить картинку. Проверьте интернет-соединение и<br><u><b>попробуйте снова</b></u>"
        }
    }

    FocusRing {
        radius: 0
        accessibleName: root.viewState === "failed" ? "Загрузить картинку снова" : "Открыть картинку"
        enabled: root.viewState !== "loading"
        onActivated: root.activate()
    }

    ClickHandler {
        onTapped: root.activate()
    }

    function activate() {
        if (viewState === "failed")
            retry()
        else if (viewState === "data")
            opened(source, heroTag)
    }
}
