import QtQuick

// The kit's tap on its parent item. On a desktop a press released over a control is a click however long the
// button was held: a hesitant user holds it for a second or more. TapHandler drops such a tap as a long press
// (after the platform's press-and-hold interval, 0.8 s), and nothing here reacts to a long press, so the
// threshold is put out of reach. A press dragged off still cancels, as the gesture policy says.
TapHandler {
    // The longest the handler can keep: it counts whole milliseconds in an int.
    longPressThreshold: 2147483
}
