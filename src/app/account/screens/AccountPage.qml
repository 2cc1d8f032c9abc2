pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tavrimo.Kit

// The frame of every account screen: the scaffold of the window's size, a centred column that
// scrolls when the window is low, and a layer that blocks the form while a request runs.
Item {
    id: root

    property string title
    property bool loading: false
    // Takes the keyboard when the page opens.
    property Item initialFocus
    // The body moves into the scaffold of the current size, so typed texts survive a change of layout.
    // At least this tall; a lower window scrolls.
    property real minimumBodyHeight: 480
    default property alias content: column.data

    function placeBody(slot: Item) {
        body.parent = slot
        // Once: a change of layout later leaves the keyboard where the user put it.
        if (root.initialFocus && !body.focusPlaced) {
            body.focusPlaced = true
            root.initialFocus.forceActiveFocus()
        }
    }

    BoundLoader {
        anchors.fill: parent
        sourceComponent: Adaptive.isLargeScreen ? largeLayout : mobileLayout
    }

    Component {
        id: largeLayout

        LargeLayoutScaffold {
            id: scaffold
            title: root.title
            headerWithoutTitle: true

            Item {
                id: largeSlot
                anchors.fill: parent
                anchors.topMargin: scaffold.bodyTopPadding
                Component.onCompleted: root.placeBody(largeSlot)
            }
        }
    }

    Component {
        id: mobileLayout

        NativeScaffold {
            title: root.title

            Item {
                id: mobileSlot
                anchors.fill: parent
                Component.onCompleted: root.placeBody(mobileSlot)
            }
        }
    }

    Item {
        id: body
        property bool focusPlaced: false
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
