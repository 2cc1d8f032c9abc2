import QtQuick

// Lies over the small exam's question cards and shares each up or down drag between the page and the card under
// it, as one scroll: a drag down moves the page back while the card is at its top, a drag up moves the page on
// until its end; otherwise, and from then on for the rest of that drag, the card scrolls. Let go more than a
// quarter of the page short of its end, the page slides back until the cards are out of sight. The wheel shares
// the same way, notch by notch. Sideways drags stay the pager's, and a press that does not drag stays a click for
// the control under it.
Item {
    id: root

    required property Flickable page
    // The card in view, taken at the start of each drag.
    property Flickable card: null
    // A button is down on the cards: the page and the cards leave its drags to this.
    readonly property bool held: pointer.active
    // The drag is the card's until the button comes up.
    property bool cardInCharge: false
    property Flickable dragged: null
    property real lastY: 0
    property real cardVelocity: 0
    property double lastMoveTime: 0

    function pageEnd() {
        return page.originY + Math.max(0, page.contentHeight - page.height)
    }

    function moveBy(delta) {
        const card = dragged
        if (!card)
            return
        const end = pageEnd()
        const pageFirst = delta >= 0 ? card.atYBeginning : page.contentY < end
        // The card stays where it is while the page moves.
        if (!cardInCharge && pageFirst) {
            page.contentY = Math.max(page.originY, Math.min(page.contentY - delta, end))
            return
        }
        cardInCharge = true
        const cardEnd = card.originY + Math.max(0, card.contentHeight - card.height)
        card.contentY = Math.max(card.originY, Math.min(card.contentY - delta, cardEnd))
    }

    // The wheel shares the same way, turn by turn: towards the card's end the page goes first, back towards the
    // condition the card goes first, each as far as it can.
    function scrollBy(delta) {
        const card = root.card
        if (!card)
            return
        const cardTop = card.originY
        const cardEnd = cardTop + Math.max(0, card.contentHeight - card.height)
        const end = pageEnd()
        let rest = delta
        if (delta < 0) {
            const pageStep = Math.max(rest, page.contentY - end)
            page.contentY -= pageStep
            rest -= pageStep
            card.contentY = Math.min(card.contentY - rest, cardEnd)
        } else {
            const cardStep = Math.min(rest, card.contentY - cardTop)
            card.contentY -= cardStep
            rest -= cardStep
            page.contentY = Math.max(page.originY, page.contentY - rest)
        }
    }

    function letGo() {
        // A pointer held still before the button comes up throws nothing.
        if (cardInCharge && dragged && Date.now() - lastMoveTime < 100)
            dragged.flick(0, cardVelocity)
        dragged = null
        const end = pageEnd()
        if (page.contentY > end - page.height / 4)
            return
        leaving.to = Math.max(page.originY, end - page.height)
        leaving.restart()
    }

    NumberAnimation {
        id: leaving
        target: root.page
        property: "contentY"
        duration: 300
        easing.type: Easing.OutQuad
    }

    PointHandler {
        id: pointer
        onActiveChanged: {
            if (active) {
                root.cardInCharge = false
                leaving.stop()
            }
        }
    }

    WheelHandler {
        orientation: Qt.Vertical
        // A notch of the wheel moves three lines of text.
        onWheel: event => root.scrollBy(event.pixelDelta.y !== 0 ? event.pixelDelta.y : event.angleDelta.y / 120 * 60)
    }

    DragHandler {
        id: drag
        target: null
        xAxis.enabled: false
        onActiveChanged: {
            if (active) {
                root.dragged = root.card
                // The drag moves from where the button went down.
                root.lastY = centroid.scenePressPosition.y
                root.cardVelocity = 0
            } else {
                root.letGo()
            }
        }
        onCentroidChanged: {
            if (!active)
                return
            const y = centroid.scenePosition.y
            root.moveBy(y - root.lastY)
            root.lastY = y
            root.cardVelocity = centroid.velocity.y
            root.lastMoveTime = Date.now()
        }
    }
}
