import QtQuick
import QtQuick.Pdf
import Tavrimo

// The PDF viewer over the downloaded file; it reports the page count, the page on screen and a
// document it cannot render to the holder.
FocusScope {
    id: root

    required property PracticeDocumentViewerCubit cubit
    // Room for the viewer's own scroll bar beside the fitted pages.
    readonly property real scrollBarRoom: 16

    objectName: "documentPages"
    activeFocusOnTab: true
    Accessible.role: Accessible.Document
    Accessible.name: "Документ"

    // The document's state is reported on a later turn: the report changes the holder, which must not
    // happen while the loader is still making this view or the document is still loading.
    PdfDocument {
        id: pdf
        source: root.cubit.fileUrl
        onStatusChanged: Qt.callLater(root.report) // qmllint disable type
    }

    // The status values are named with their enumeration: the document also has an enumeration named
    // Error, which the bare name would mean to the compiled code.
    function report() {
        if (pdf.status === PdfDocument.Status.Ready) {
            root.fitToWidth()
            root.cubit.onPagesRendered(pdf.pageCount)
        } else if (pdf.status === PdfDocument.Status.Error) {
            root.cubit.onPdfRenderError()
        }
    }

    function fitToWidth() {
        if (pdf.status === PdfDocument.Status.Ready && width > root.scrollBarRoom)
            viewer.scaleToWidth(width - root.scrollBarRoom, height)
    }

    // The viewer's scrolling table: the arrow keys scroll it a line at a time.
    function scroller() {
        for (const child of viewer.children) {
            if (child instanceof Flickable)
                return child
        }
        return null
    }

    function scrollBy(dy) {
        const flick = scroller()
        if (flick)
            flick.contentY = Math.max(0, Math.min(flick.contentY + dy, flick.contentHeight - flick.height))
    }

    function moveBy(pages) {
        viewer.goToPage(Math.max(0, Math.min(pdf.pageCount - 1, viewer.currentPage + pages)))
    }

    onWidthChanged: fitToWidth()

    PdfMultiPageView {
        id: viewer
        objectName: "pdfViewer"
        anchors.fill: parent
        document: pdf
        onCurrentPageChanged: root.cubit.onPageChanged(currentPage)
    }

    Keys.onPressed: event => {
        switch (event.key) {
        case Qt.Key_PageDown: root.moveBy(1); break
        case Qt.Key_PageUp: root.moveBy(-1); break
        case Qt.Key_Home: viewer.goToPage(0); break
        case Qt.Key_End: viewer.goToPage(pdf.pageCount - 1); break
        case Qt.Key_Down: root.scrollBy(48); break
        case Qt.Key_Up: root.scrollBy(-48); break
        default: return
        }
        event.accepted = true
    }

    Rectangle {
        objectName: "pageIndicator"
        visible: root.cubit.totalPages >= 0
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 16
        width: indicatorText.implicitWidth + 20
        height: indicatorText.implicitHeight + 12
        radius: 12
        color: Qt.rgba(0, 0, 0, 0.6)

        TvText {
            id: indicatorText
            objectName: "pageIndicatorText"
            anchors.centerIn: parent
            text: (root.cubit.currentPage + 1) + " / " + root.cubit.totalPages
            textStyle: ThemeAccessor.newTextStyles.body.body3
            color: "white"
        }
    }

    Rectangle {
        anchors.fill: parent
        visible: root.activeFocus
        color: "transparent"
        border.width: 2
        border.color: ThemeAccessor.colors.accent
    }
}
