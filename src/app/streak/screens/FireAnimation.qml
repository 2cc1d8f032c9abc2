import QtQuick
import Qt.labs.lottieqt

// The fire of the day-finished page: an animation file played once, as large as the square it is
// given, from its top centre. Reports when it has played 58 % of its length, or when it cannot play.
Item {
    id: root

    required property url source

    signal farEnough()
    property bool reported: false
    // Its last frame is on show.
    property bool played: false

    function report() {
        if (!reported) {
            reported = true
            farEnough()
        }
    }

    LottieAnimation {
        id: player
        objectName: "firePlayer"

        // The player paints at the file's own size whatever its item's size: that size is kept and
        // scaled, and the texture follows the shown size so that the flame stays sharp. Scaling
        // repaints nothing, which matters once it has played: there is no frame left to paint then.
        anchors.horizontalCenter: parent.horizontalCenter
        transformOrigin: Item.Top
        scale: width > 0 ? Math.min(root.width, root.height) / width : 1
        textureSize.width: Math.ceil(width * scale)
        textureSize.height: Math.ceil(height * scale)

        source: root.source
        autoPlay: false
        quality: LottieAnimation.HighQuality

        onStatusChanged: {
            if (status === LottieAnimation.Ready && frameRate > 0 && endFrame > startFrame) {
                clock.startedAt = Date.now()
                clock.shown = startFrame
                gotoAndStop(startFrame)
                clock.start()
            } else if (status === LottieAnimation.Ready || status === LottieAnimation.Error) {
                cannotPlay.start()
            }
        }
    }

    // A file that fails does so while this item is being made, before anyone listens: the report
    // waits for the next turn of the event loop.
    Timer {
        id: cannotPlay
        interval: 0
        onTriggered: root.report()
    }

    // The player's own clock stalls when a second animation starts in the same process: its frame
    // cache, shared by all of them, may then hold frames ahead of the one it waits for. Asking for
    // each frame by number drops the cached frames behind it and renders the missing one.
    Timer {
        id: clock

        property double startedAt: 0
        property int shown: 0

        interval: Math.max(1, Math.round(1000 / player.frameRate))
        repeat: true
        onTriggered: {
            const due = Math.min(player.endFrame,
                                 player.startFrame + Math.round((Date.now() - startedAt) / 1000 * player.frameRate))
            if (due !== shown) {
                shown = due
                player.gotoAndStop(due)
            }
            if (due >= player.startFrame + (player.endFrame - player.startFrame) * 0.58)
                root.report()
            if (due === player.endFrame) {
                stop()
                root.played = true
            }
        }
    }
}
