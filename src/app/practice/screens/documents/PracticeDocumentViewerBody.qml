pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Kit
import Tavrimo.Practice

// The document page by page, fitted to the width, with the page indicator; or a spinner while it
// downloads, or why it cannot be shown. Up/Down scroll, Page Up/Page Down, Home and End move by page.
Item {
    id: root

    required property PracticeDocumentViewerCubit cubit

    TvText {
        objectName: "documentError"
        anchors.centerIn: parent
        width: parent.width - 64
        visible: root.cubit.error !== ""
        text: root.cubit.error
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textStyle: ThemeAccessor.newTextStyles.body.body3
        color: ThemeAccessor.colors.text.primary
    }

    CustomLoadingIndicator {
        objectName: "documentLoading"
        anchors.centerIn: parent
        visible: root.cubit.error === "" && !root.cubit.hasFile
    }

    BoundLoader {
        anchors.fill: parent
        active: root.cubit.error === "" && root.cubit.hasFile
        sourceComponent: Component {
            PracticeDocumentPages {
                cubit: root.cubit
            }
        }
    }
}
