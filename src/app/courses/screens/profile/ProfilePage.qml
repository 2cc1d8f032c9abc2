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

    // The holders start their reads with the tab, so their first states are in by the time its body shows: read
    // first by the body, they would change it in frames after its first.
    Component.onCompleted: holders.makeFor(Adaptive.isLargeScreen)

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

    // The tab's frame and title show with its first frame; the body is made out of the scene meanwhile, so nothing of
    // it is drawn before it is whole: made in the tap's turn it held the window for several frames, and made in the
    // scene, even hidden, it asked for a frame at each step. Once that first frame has been taken for drawing, the
    // rest is made in one go while the renderer draws it; without frames it is made a slice per frame.
    component BodyLoader: BoundLoader {
        id: body
        anchors.fill: parent
        asynchronous: true
        outOfSceneWhileLoading: true

        Connections {
            target: body.Window.window
            enabled: body.loading
            function onAfterSynchronizing() { finishSoon.start() }
        }

        // On a turn of its own: the signal may come while the frame is being taken.
        Timer {
            id: finishSoon
            interval: 0
            onTriggered: body.finishLoading()
        }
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
