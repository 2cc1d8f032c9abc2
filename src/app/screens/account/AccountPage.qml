pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tavrimo

// The frame of every account screen: the scaffold of the window's size, a centred column that
// scrolls when the window is low, and a layer that blocks the form while a request runs.
Item {
    id: root

    property string title
    property bool loading: false
    // At least this tall; a lower window scrolls.
    property real minimumBodyHeight: 480
    default property alias content: column.data

    BoundLoader {
        anchors.fill: parent
        sourceComponent: Adaptive.isLargeScreen ? largeLayout : mobileLayout
    }

    Component {
        id: largeLayout

        LargeLayoutScaffold {
            id: scaffold
            title: root.title

            Item {
                anchors.fill: parent
                anchors.topMargin: scaffold.bodyTopPadding
                Component.onCompleted: body.parent = this
            }
        }
    }

    Component {
        id: mobileLayout

        NativeScaffold {
            title: root.title

            Item {
                anchors.fill: parent
                Component.onCompleted: body.parent = this
            }
        }
    }

    Item {
        id: body
        anchors.fill: parent

        Flickable {
            id: scroller
            anchors.fill: parent
            contentWidth: width
            contentHeight: Math.max(height, root.minimumBodyHeight)
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            interactive: contentHeight > height

            ColumnLayout {
                id: column
                x: Math.max(16, (scroller.width - width) / 2)
                y: 24
                width: Math.min(330, scroller.width - 32)
                height: scroller.contentHeight - 24 - 16
                spacing: 16
                enabled: !root.loading
            }
        }

        Rectangle {
            objectName: "loadingLayer"
            anchors.fill: parent
            visible: root.loading
            color: Qt.rgba(0, 0, 0, 0.08)

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.AllButtons
                hoverEnabled: true
                onWheel: wheel => wheel.accepted = true
            }

            CustomLoadingIndicator {
                anchors.centerIn: parent
            }
        }
    }
}
