import QtQuick
import Qt.labs.lottieqt

// The fire of the day-finished page, played once from our own animation file. Reports when it has
// played 58 % of its length, or at once when it cannot play at all.
LottieAnimation {
    id: root

    signal farEnough()
    property bool reported: false

    function report() {
        if (!reported) {
            reported = true
            farEnough()
        }
    }

    source: "qrc:/assets/animations/Fire.json"
    loops: 1
    autoPlay: true
    quality: LottieAnimation.HighQuality

    onStatusChanged: {
        if (status === LottieAnimation.Ready && frameRate > 0) {
            threshold.interval = Math.max(0, (endFrame - startFrame) / frameRate * 1000 * 0.58)
            threshold.start()
        } else if (status === LottieAnimation.Error) {
            report()
        }
    }

    Timer {
        id: threshold
        onTriggered: root.report()
    }
}
