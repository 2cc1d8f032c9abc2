import QtQuick

// The right half of a board row. When its card changes, the new card slides up into place from 15 % of
// its height below while fading in, and the old one leaves the same way; during a swap it changes at once.
Item {
    id: root

    // -1 for an empty slot.
    property int cardId: -1
    property string text
    property color borderColor
    property color backgroundColor
    property real cardOpacity: 1
    property bool instant
    property bool interactive
    // 0 when a change of card begins, 1 once the new card is in place.
    property real arrival: 1
    property string lastText: text

    signal tapped()

    // Moves the keyboard to the card, as Tab would.
    function takeKeyboard() {
        current.takeKeyboard()
    }

    onCardIdChanged: {
        leaving.text = lastText
        leaving.visible = !instant && lastText !== ""
        if (instant) {
            change.stop()
            arrival = 1
        } else {
            change.restart()
        }
    }
    // A row removed before the later call has no slot left to set.
    onTextChanged: Qt.callLater(() => { if (root) root.lastText = root.cardId >= 0 ? root.text : "" }) /* the lint takes Qt.callLater for a property */ // qmllint disable type

    MatchPairsCard {
        id: current
        objectName: root.cardId >= 0 ? "right-" + root.cardId : "empty"
        visible: root.cardId >= 0
        width: root.width
        height: root.height
        y: (1 - root.arrival) * 0.15 * height
        opacity: root.cardOpacity * root.arrival
        text: root.text
        borderColor: root.borderColor
        backgroundColor: root.backgroundColor
        animateStyle: true
        interactive: root.interactive && root.cardId >= 0
        onTapped: root.tapped()
    }

    MatchPairsCard {
        id: leaving
        visible: false
        width: root.width
        height: root.height
        y: root.arrival * 0.15 * height
        opacity: 1 - root.arrival
    }

    NumberAnimation {
        id: change
        target: root
        property: "arrival"
        from: 0
        to: 1
        duration: 460
        easing.type: Easing.OutCubic
        onFinished: leaving.visible = false
    }
}
