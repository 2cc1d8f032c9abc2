import QtQuick
import Tavrimo.Kit

// A centred label over a linear progress bar.
Column {
    id: root

    property string label
    property real progress: 0

    spacing: 8

    Accessible.role: Accessible.ProgressBar
    Accessible.name: label

    TvText {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, root.width - 32)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: root.label
        textStyle: ThemeAccessor.textStyles.style13
        color: ThemeAccessor.colors.text.secondary
    }

    Item {
        width: root.width
        height: 4

        Rectangle {
            id: track
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width - 32, Adaptive.isLargeScreen ? 720 : 280)
            height: parent.height
            color: Qt.rgba(ThemeAccessor.colors.primary.r, ThemeAccessor.colors.primary.g,
                           ThemeAccessor.colors.primary.b, 0.2)

            Rectangle {
                width: track.width * Math.max(0, Math.min(1, root.progress))
                height: parent.height
                color: ThemeAccessor.colors.primary
            }
        }
    }
}
