pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Kit
import Tavrimo.Practice

// The PDF viewer over the downloaded file; it reports the page count, the page on screen and a
// document it cannot render to the holder.
FocusScope {
    id: root

    required property PracticeDocumentViewerCubit cubit
    // Room for the scroll bar beside the fitted pages.
    readonly property real scrollBarRoom: 16

    objectName: "documentPages"
    activeFocusOnTab: true
    Accessible.role: Accessible.Document
    Accessible.name: "Документ"

    // The document's state is reported on a later turn: the report changes the holder, which must not
    // happen while the loader is still making this view.
    PracticePdfDocument {
        id: pdf
        source: root.cubit.fileUrl
        onStatusChanged: Qt.callLater(root.report) /* the lint takes Qt.callLater for a property */ // qmllint disable type
        // A file that loaded while the view was made has already changed its status.
        Component.onCompleted: Qt.callLater(root.report) /* the lint takes Qt.callLater for a property */ // qmllint disable type
    }

    function report() {
        if (pdf.ready)
            root.cubit.onPagesRendered(pdf.pageCount)
        else if (pdf.failed)
            root.cubit.onPdfRenderError()
    }

    function moveTo(page) {
        viewer.positionViewAtIndex(Math.max(0, Math.min(pdf.pageCount - 1, page)), ListView.Beginning)
    }

    function scrollBy(dy) {
        const bottom = viewer.originY + viewer.contentHeight - viewer.height
        viewer.contentY = Math.max(viewer.originY, Math.min(viewer.contentY + dy, bottom))
    }

    // The pages fitted to the width, one under the other.
    ListView {
        id: viewer

        readonly property real pageWidth: Math.max(0, width - root.scrollBarRoom)
        // The page that holds the upper third of the view; read again as the pages are laid out.
        readonly property int pageInView: contentHeight > 0 ? indexAt(width / 2, contentY + height / 3) : -1

        objectName: "pdfViewer"
        anchors.fill: parent
        clip: true
        // No current item: its invisible highlight would follow the first row's first layout, drawing frames.
        currentIndex: -1
        spacing: 8
        boundsBehavior: Flickable.StopAtBounds
        model: pdf.pageCount
        onPageInViewChanged: if (pageInView >= 0) root.cubit.onPageChanged(pageInView)

        delegate: PracticePdfPage {
            required property int index
            readonly property size pointSize: pdf.pagePointSize(index)

            objectName: "documentPage" + index
            document: pdf
            page: index
            width: viewer.pageWidth
            height: pointSize.width > 0 ? width * pointSize.height / pointSize.width : 0
        }
    }

    LargeScrollbar {
        flickable: viewer
        visible: viewer.contentHeight > viewer.height
    }

    Keys.onPressed: event => {
        switch (event.key) {
        case Qt.Key_PageDown: root.moveTo(viewer.pageInView + 1); break
        case Qt.Key_PageUp: root.moveTo(viewer.pageInView - 1); break
        case Qt.Key_Home: root.moveTo(0); break
        case Qt.Key_End: root.moveTo(pdf.pageCount - 1); break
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
        border.color: ThemeAccessor.colors.primary
    }
}
