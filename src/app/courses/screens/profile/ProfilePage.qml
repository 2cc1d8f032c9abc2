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
    // The body waits for the figures it reads from the database, the specialty's and on large screens the progress,
    // for a moment from the tab's making (ProfileHolders). Read here, their holders start reading with the tab, so
    // the figures come about as soon as the body is made.
    readonly property bool waitsForFigures: !(holders.courseStatistic.kind === "data"
                                              && (!Adaptive.isLargeScreen || holders.learningProgress.kind === "data"))
                                            && holders.waitingForFigures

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
                waitsForFigures: page.waitsForFigures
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
                waitsForFigures: page.waitsForFigures
                sourceComponent: ProfileBodyMobile {
                    holders: page.holders
                }
            }
        }
    }

    // The tab's frame and title show with its first frame; the body is made out of the scene meanwhile, so nothing of
    // it is drawn before it is whole: made in the tap's turn it held the window for several frames, and made in the
    // scene, even hidden, it asked for a frame at each step. Once that first frame has been taken for drawing, the
    // rest is made in one go while the renderer draws it; without frames it is made a slice per frame. It then shows
    // with the figures it reads from the database, not to change again in the next frames.
    component BodyLoader: BoundLoader {
        id: body

        required property bool waitsForFigures

        anchors.fill: parent
        asynchronous: true
        holdsItemOut: body.loading || body.waitsForFigures

        // On a turn of its own: the signal may come while the frame is being taken. Not a Timer: one runs on the
        // animation clock, and its end has the window draw a frame.
        Connections {
            target: body.Window.window
            enabled: body.loading
            function onAfterSynchronizing() {
                Qt.callLater(body.finishLoading) /* the lint takes Qt.callLater for a property */ // qmllint disable type
            }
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
