pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Kit

// The frame of the practice pages: the small scaffold, or the large one with the body centred and at most
// 900 wide, and the snack bar of a failed download. The body is made inside it; on large screens its `topInset`
// is set to the header's height. The body reaches `ringRoom` past those bounds on each side and keeps its content
// that far in: the focus rings of its cards are drawn there, inside its clip.
Item {
    id: root

    readonly property real ringRoom: 4

    property string title
    required property Component body
    // The streak button of the small bar ({view, properties}); none shows no button.
    property var streakButton: null
    // A failed download's message: shown in a snack bar each time it is set.
    property string shareError

    onShareErrorChanged: {
        if (shareError !== "")
            snackBar.show(shareError)
    }

    BoundLoader {
        anchors.fill: parent
        sourceComponent: root.Adaptive.isLargeScreen ? large : mobile
    }

    Component {
        id: large
        LargeLayoutScaffold {
            id: scaffold
            title: root.title

            BoundLoader {
                id: largeBody
                width: Math.min(900, parent.width - scaffold.bodyLeftPadding - scaffold.bodyRightPadding)
                       + 2 * root.ringRoom
                x: (parent.width - width) / 2
                height: parent.height
                sourceComponent: root.body
            }

            Binding {
                target: largeBody.item
                property: "topInset"
                value: scaffold.bodyTopPadding
                when: largeBody.item !== null
            }
        }
    }

    Component {
        id: mobile
        NativeScaffold {
            title: root.title
            streakButton: root.streakButton

            BoundLoader {
                anchors.fill: parent
                anchors.leftMargin: 16 - root.ringRoom
                anchors.rightMargin: 16 - root.ringRoom
                sourceComponent: root.body
            }
        }
    }

    SnackBar {
        id: snackBar
        objectName: "snackBar"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        width: Math.min(parent.width - 32, 560)
    }
}
