pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Kit
import Tavrimo.Practice

// "/practice/document_viewer": one official document, downloaded once the page is shown, with its
// share action in the bar.
Item {
    id: page

    required property PracticeDocumentViewerCubit cubit
    // "Паспорт станции" or "Перечень станций".
    required property string title
    property string lastShareError

    BoundLoader {
        anchors.fill: parent
        sourceComponent: Adaptive.isLargeScreen ? largeLayout : mobileLayout
    }

    Component {
        id: shareAction
        PracticeDocumentViewerShareAction {
            cubit: page.cubit
        }
    }

    Component {
        id: largeLayout

        LargeLayoutScaffold {
            id: scaffold

            title: page.title
            action: shareAction

            PracticeDocumentViewerBody {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.topMargin: scaffold.bodyTopPadding
                width: Math.min(parent.width - scaffold.bodyLeftPadding - scaffold.bodyRightPadding, 900)
                cubit: page.cubit
            }
        }
    }

    Component {
        id: mobileLayout

        NativeScaffold {
            title: page.title
            action: shareAction

            PracticeDocumentViewerBody {
                anchors.fill: parent
                cubit: page.cubit
            }
        }
    }

    AfterRouteTransition {
        onCompleted: page.cubit.start()
    }

    SnackBar {
        id: messages
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        width: Math.min(parent.width - 32, 560)
    }

    Connections {
        target: page.cubit
        function onStateChanged() {
            const error = page.cubit.shareError
            if (error !== "" && error !== page.lastShareError)
                messages.show(error)
            page.lastShareError = error
        }
    }
}
