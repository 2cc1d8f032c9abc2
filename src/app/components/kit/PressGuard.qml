import QtQuick

// Lies over a spot whose press can change what the same spot does ("Ответить" turning into "Далее", a
// bank answer placed and the next sliding under the pointer), and takes the pointer's presses there for
// a moment after `meaning` changed: the second click of a double click was aimed at the old meaning and
// must do nothing. The moment is the platform's double-click interval, the longest gap the two clicks of
// one double click can have (400 ms unless the user set another). Keys pass: they are aimed at the focus.
// A spot that appears, or appears with a new meaning, holds nothing: no click was aimed at it before.
MouseArea {
    id: root

    // What a press here does now; every change while the spot is in view holds the presses.
    property var meaning
    // Whether presses are held now.
    readonly property bool holdsPresses: hold.running

    // In view since an earlier turn of the event loop, and so since before any click aimed at it.
    property bool shownBefore: false
    // The meaning last seen: a `var` bound to an expression signals a change each time the expression is
    // evaluated again, also when its value stays the same, and only a new value holds the presses.
    property var seenMeaning

    enabled: hold.running
    acceptedButtons: Qt.AllButtons
    Component.onCompleted: {
        seenMeaning = meaning
        noteShown()
    }
    onVisibleChanged: noteShown()
    onMeaningChanged: {
        if (meaning === seenMeaning)
            return
        seenMeaning = meaning
        if (shownBefore)
            hold.restart()
    }

    function noteShown() {
        shownBefore = false
        if (visible) {
            shownSince.restart()
        } else {
            shownSince.stop()
            hold.stop()
        }
    }

    Timer {
        id: shownSince
        interval: 0
        onTriggered: root.shownBefore = root.visible
    }

    Timer {
        id: hold
        interval: Application.styleHints.mouseDoubleClickInterval
    }
}
