pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Courses
import Tavrimo.Kit

// The profile tab: its layout follows the large-layout rule on every build.
Item {
    id: page

    required property ProfileHolders holders
    // The streak button of the small layout; the large one has it in the home sidebar.
    property var streakButton: null

    BoundLoader {
        anchors.fill: parent
        sourceComponent: Adaptive.isLargeScreen ? largeLayout : mobileLayout
    }

    Component {
        id: largeLayout

        LargeLayoutScaffold {
            id: scaffold

            title: "Профиль"

            BodyLoader {
                sourceComponent: ProfileBodyLarge {
                    holders: page.holders
                    topInset: scaffold.bodyTopPadding
                    sideInset: scaffold.bodyLeftPadding
                }
            }
        }
    }

    Component {
        id: mobileLayout

        NativeScaffold {
            title: "Профиль"
            streakButton: page.streakButton

            BodyLoader {
                sourceComponent: ProfileBodyMobile {
                    holders: page.holders
                }
            }
        }
    }

    // The tab's frame and title show with its first frame; the body is made a slice per frame after it, hidden
    // until whole: made at once it held the window for several frames, and shown half made it would draw a frame
    // per slice.
    component BodyLoader: BoundLoader {
        id: body
        anchors.fill: parent
        asynchronous: true
        visible: !body.loading
    }

    SnackBar {
        id: messages
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        width: Math.min(parent.width - 32, 560)
    }

    Connections {
        target: page.holders.courseStatistic
        function onMessageShown(text) { messages.show(text) }
    }

    Connections {
        target: page.holders.profile
        function onMessageShown(text) { messages.show(text) }
    }
}
