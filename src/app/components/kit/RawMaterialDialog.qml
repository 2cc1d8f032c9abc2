import QtQuick
import QtQuick.Layouts
import Tavrimo

// The dialog surface, centred in the area the dialog route gives it (its parent).
Item {
    id: root

    property string title
    property Component content
    property Component image
    property real imageWidth: 24
    property real imageHeight: 24
    property alias actions: actionRow.data
    // Space taken at the bottom by the on-screen keyboard or similar.
    property real bottomInset: 0

    // The stock dialog frame keeps 40 px on each side and 24 above and below.
    readonly property real availableWidth: width - 80
    readonly property real surfaceWidth: availableWidth <= 400 ? availableWidth - 10 : 400
    readonly property real maxSurfaceHeight: height - 48 - bottomInset - 60

    Rectangle {
        id: surface
        anchors.centerIn: parent
        width: root.surfaceWidth
        height: Math.min(column.implicitHeight + 48, root.maxSurfaceHeight)
        radius: 28
        color: ThemeAccessor.colors.background.dialog
        clip: true

        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: 24
            spacing: 0

            Loader {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: root.imageWidth
                Layout.preferredHeight: root.imageHeight
                Layout.bottomMargin: 16
                visible: root.image !== null
                sourceComponent: root.image
            }

            TvText {
                Layout.fillWidth: true
                horizontalAlignment: root.image !== null ? Text.AlignHCenter : Text.AlignLeft
                wrapMode: Text.Wrap
                text: root.title
                textStyle: ThemeAccessor.textStyles.style20
                color: ThemeAccessor.colors.text.primary
            }

            Loader {
                Layout.fillWidth: true
                Layout.topMargin: 16
                sourceComponent: root.content
            }

            Row {
                id: actionRow
                Layout.alignment: Qt.AlignRight
                Layout.topMargin: 24
                spacing: 8
            }
        }
    }
}
