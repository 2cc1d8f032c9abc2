import QtQuick

// Lies over a spot whose press can change what the same spot does ("Ответить" turning into "Далее", a
// bank answer placed and the next sliding under the pointer), and takes the pointer's presses there for
// a moment after `meaning` changed: the second click of a double click was aimed at the old meaning and
// must do nothing. The moment is the platform's double-click interval, the longest gap the two clicks of
// one double click can have (400 ms unless the user set another). Keys pass: they are aimed at the focus.
MouseArea {
    id: root

    // What a press here does now; every change holds the presses.
    property var meaning
    // Whether presses are held now.
    readonly property bool holdsPresses: hold.running

    // The meaning it is made with is no change.
    property bool made: false

    enabled: hold.running
    acceptedButtons: Qt.AllButtons
    Component.onCompleted: made = true
    onMeaningChanged: {
        if (made)
            hold.restart()
    }

    Timer {
        id: hold
        interval: Application.styleHints.mouseDoubleClickInterval
    }
}
