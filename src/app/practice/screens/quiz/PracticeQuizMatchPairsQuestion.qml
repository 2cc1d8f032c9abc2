pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Kit
import Tavrimo.Practice

// A match-pairs question: the left items in one column, the right cards in the other. A click (or Enter
// or Space) on a card of one side and then on one of the other side pairs them, and the right card travels
// into its left partner's row; a click on a paired card with nothing chosen on the other side takes the
// pair apart (a left card then stays chosen for a new partner). Rows are as high as their longer text.
ReadingScroll {
    id: root

    property PracticeQuizPage page
    property int pageIndex
    property var viewState: ({})

    readonly property bool submitted: viewState.isSubmitted === true
    readonly property var leftItems: viewState.leftItems ?? []
    readonly property var rightItems: viewState.rightItems ?? []
    readonly property int questionId: viewState.questionId ?? -1
    readonly property var slotIds: slotLayout.slotsFor(swap !== null, questionId, leftItems, rightItems)

    // The chosen card: "left" or "right" and its id, or "" and -1.
    property string selectedSide: ""
    property int selectedId: -1
    // Set while a card travels: no card takes a click then.
    property bool locked: false
    // The running travel, or null; its progress runs from 0 to 1 in 500 ms.
    property var swap: null
    property real swapValue: 0

    function gesture(name, args) {
        page.gesture(pageIndex, name, args)
    }

    function select(side, id) {
        selectedSide = side
        selectedId = id
    }

    function textOf(items, id) {
        for (const item of items) {
            if (item.id === id)
                return item.text
        }
        return ""
    }

    function leftIndexOf(id) {
        return leftItems.findIndex(item => item.id === id)
    }

    function pairedLeftOf(rightId) {
        const left = leftItems.find(item => item.partner === rightId)
        return left ? left.id : -1
    }

    // A card's colours: judged pairs green or red, chosen or paired cards outlined in the accent colour.
    function borderOf(correct, matched, selected) {
        if (submitted && matched)
            return correct ? ThemeAccessor.colors.additional.green : ThemeAccessor.colors.additional.red
        return matched || selected ? ThemeAccessor.colors.primary : ThemeAccessor.colors.background.divider
    }

    function backgroundOf(correct, matched) {
        if (submitted && matched)
            return correct ? ThemeAccessor.colors.background.success : ThemeAccessor.colors.background.error
        return ThemeAccessor.colors.background.card
    }

    function tap(side, id) {
        if (locked || submitted)
            return
        if (selectedSide === "")
            select(side, id)
        else if (selectedSide !== side)
            side === "left" ? attemptPair(id, selectedId) : attemptPair(selectedId, id)
        else
            selectedId === id ? select("", -1) : select(side, id)
    }

    function tapLeft(id) {
        if (locked || submitted)
            return
        const left = leftItems[leftIndexOf(id)]
        if (left.partner < 0 || selectedSide === "right") {
            tap("left", id)
        } else {
            gesture("unpair", [id])
            select("left", id)
        }
    }

    function tapRight(id) {
        if (locked || submitted)
            return
        const left = pairedLeftOf(id)
        if (left < 0 || selectedSide === "left") {
            tap("right", id)
        } else {
            gesture("unpair", [left])
            select("", -1)
        }
    }

    function attemptPair(leftId, rightId) {
        if (swap !== null)
            return
        const travel = plannedSwap(leftId, rightId)
        if (travel === null) {
            gesture("pair", [leftId, rightId])
            select("", -1)
            return
        }
        locked = true
        swap = travel
        swapValue = 0
        travelAnimation.restart()
    }

    // The travel of the right card into the left item's row, or null when it already stands there or the
    // rows are not laid out yet.
    function plannedSwap(leftId, rightId) {
        const from = slotIds.indexOf(rightId)
        const to = leftIndexOf(leftId)
        if (from < 0 || to < 0 || from === to)
            return null
        const fromSlot = rowRepeater.itemAt(from)?.rightSlot
        const toSlot = rowRepeater.itemAt(to)?.rightSlot
        if (!fromSlot || !toSlot || fromSlot.width <= 0 || toSlot.width <= 0)
            return null
        return {
            leftId: leftId, rightId: rightId, fromSlot: from, toSlot: to,
            movingText: textOf(rightItems, rightId), displacedId: slotIds[to] ?? -1,
            from: fromSlot.mapToItem(board, 0, 0), to: toSlot.mapToItem(board, 0, 0),
            fromSize: Qt.size(fromSlot.width, fromSlot.height), toSize: Qt.size(toSlot.width, toSlot.height)
        }
    }

    function finishSwap() {
        const travel = swap
        slotLayout.applySwap(travel.displacedId, travel.rightId)
        gesture("pair", [travel.leftId, travel.rightId])
        select("", -1)
        Qt.callLater(endSwap)
    }

    function endSwap() {
        locked = false
        swap = null
        swapValue = 0
    }

    // What row `index` shows on its right while a card travels, and how opaque.
    function visibleRightOf(index) {
        const card = slotIds[index] ?? -1
        if (swap !== null && index === swap.fromSlot && swapValue >= 0.5)
            return swap.displacedId
        return card
    }

    function measuredRightOf(index) {
        if (swap !== null && index === swap.toSlot)
            return swap.rightId
        if (swap !== null && index === swap.fromSlot)
            return swap.displacedId
        return slotIds[index] ?? -1
    }

    function rightOpacity(index, card) {
        if (swap === null || card < 0)
            return 1
        if (card === swap.rightId)
            return 0
        if (card !== swap.displacedId)
            return 1
        if (index === swap.toSlot)
            return Math.max(0, Math.min(1, 1 - swapValue / 0.5))
        if (index === swap.fromSlot)
            return Math.max(0, Math.min(1, (swapValue - 0.5) / 0.5))
        return 1
    }

    onQuestionIdChanged: select("", -1)

    contentHeight: column.implicitHeight + 12
    pagerPage: true

    MatchPairsRightSlotLayout {
        id: slotLayout
    }

    NumberAnimation {
        id: travelAnimation
        target: root
        property: "swapValue"
        from: 0
        to: 1
        duration: 500
        onFinished: root.finishSwap()
    }

    Column {
        id: column
        x: 16
        width: root.width - 32

        TvText {
            objectName: "questionLine"
            width: parent.width
            wrapMode: Text.Wrap
            textStyle: ThemeAccessor.textStyles.style15
            text: root.viewState.questionLine ?? ""
        }

        Item { width: 1; height: 12 }

        Item {
            id: board
            objectName: "board"
            width: parent.width
            height: rows.implicitHeight

            Column {
                id: rows
                width: parent.width
                spacing: 12

                Repeater {
                    id: rowRepeater
                    model: root.slotIds.length

                    Item {
                        id: row
                        required property int index
                        readonly property var leftItem: root.leftItems[index] ?? null
                        readonly property int rightId: root.visibleRightOf(index)
                        readonly property int measuredRightId: root.measuredRightOf(index)
                        readonly property bool paired: leftItem !== null && leftItem.partner >= 0
                        readonly property bool correct: paired && leftItem.partner === leftItem.correctPartner
                        readonly property real half: (width - 18) / 2
                        readonly property real neededHeight: Math.max(probeLeft.implicitHeight,
                                                                      probeRight.implicitHeight)
                        readonly property alias rightSlot: slot
                        property bool measured: false

                        objectName: "row" + index
                        width: rows.width
                        height: neededHeight
                        // The row may be gone by then: a page made and dropped within one turn.
                        Component.onCompleted: Qt.callLater(() => { if (row) row.measured = true }) /* the lint takes Qt.callLater for a property */ // qmllint disable type

                        Behavior on height {
                            enabled: row.measured
                            NumberAnimation { duration: 260; easing.type: Easing.OutCubic }
                        }

                        // The heights the cards need, laid out as the cards are but a little roomier.
                        MatchPairsCard {
                            id: probeLeft
                            visible: false
                            width: row.half
                            spacing: 16
                            text: row.leftItem?.text ?? ""
                        }

                        MatchPairsCard {
                            id: probeRight
                            visible: false
                            width: row.half
                            spacing: 16
                            text: root.textOf(root.rightItems, row.measuredRightId)
                        }

                        MatchPairsCard {
                            objectName: "left-" + (row.leftItem?.id ?? "")
                            visible: row.leftItem !== null
                            width: row.half
                            height: row.height
                            text: row.leftItem?.text ?? ""
                            animateStyle: true
                            interactive: !root.submitted && !root.locked
                            borderColor: root.borderOf(row.correct, row.paired,
                                                       root.selectedSide === "left"
                                                       && root.selectedId === (row.leftItem?.id ?? -1))
                            backgroundColor: root.backgroundOf(row.correct, row.paired)
                            onTapped: root.tapLeft(row.leftItem.id)
                        }

                        TintedIcon {
                            objectName: "arrow"
                            x: row.half
                            width: 18
                            height: 18
                            anchors.verticalCenter: parent.verticalCenter
                            iconSource: "qrc:/assets/icons/arrow_forward.svg"
                            opacity: row.paired ? 1 : 0
                            color: !root.submitted ? ThemeAccessor.colors.primary
                                 : row.correct ? ThemeAccessor.colors.additional.green
                                               : ThemeAccessor.colors.additional.red

                            Behavior on opacity {
                                NumberAnimation { duration: 260 }
                            }
                        }

                        MatchPairsRightSlot {
                            id: slot
                            readonly property int pairedLeft: root.pairedLeftOf(row.rightId)
                            readonly property bool matched: pairedLeft >= 0
                            readonly property bool isCorrect: matched
                                && root.leftItems[root.leftIndexOf(pairedLeft)].correctPartner === row.rightId

                            x: row.half + 18
                            width: row.half
                            height: row.height
                            cardId: row.rightId
                            text: root.textOf(root.rightItems, row.rightId)
                            cardOpacity: root.rightOpacity(row.index, row.rightId)
                            instant: root.swap !== null
                            interactive: !root.submitted && !root.locked
                            borderColor: root.borderOf(isCorrect, matched,
                                                       root.selectedSide === "right" && root.selectedId === row.rightId)
                            backgroundColor: root.backgroundOf(isCorrect, matched)
                            onTapped: root.tapRight(row.rightId)
                        }
                    }
                }
            }

            // The card on its way: along a curve that bows toward the left column, growing or shrinking
            // to the size of the row it goes to.
            MatchPairsCard {
                id: travelling
                objectName: "travellingCard"
                readonly property var travel: root.swap
                // Ease in and out, cubic.
                readonly property real eased: root.swapValue < 0.5 ? 4 * Math.pow(root.swapValue, 3)
                                                                  : 1 - Math.pow(2 - 2 * root.swapValue, 3) / 2
                readonly property var target: {
                    root.swapValue
                    const slotItem = travel ? rowRepeater.itemAt(travel.toSlot)?.rightSlot : null
                    return slotItem ? slotItem.mapToItem(board, 0, 0) : (travel ? travel.to : Qt.point(0, 0))
                }
                readonly property real targetHeight: {
                    const rowItem = travel ? rowRepeater.itemAt(travel.toSlot) : null
                    return rowItem ? rowItem.neededHeight : (travel ? travel.toSize.height : 0)
                }
                readonly property point control: travel
                    ? Qt.point((travel.from.x + target.x) / 2
                               - 0.3 * Math.hypot(target.x - travel.from.x, target.y - travel.from.y),
                               (travel.from.y + target.y) / 2)
                    : Qt.point(0, 0)

                visible: travel !== null
                z: 2
                spacing: 16
                text: travel?.movingText ?? ""
                borderColor: travel ? root.borderOf(root.leftItems[travel.toSlot].correctPartner === travel.rightId,
                                                    true, true)
                                    : "transparent"
                backgroundColor: travel ? root.backgroundOf(
                                              root.leftItems[travel.toSlot].correctPartner === travel.rightId, true)
                                        : "transparent"
                x: travel ? (1 - eased) * (1 - eased) * travel.from.x + 2 * (1 - eased) * eased * control.x
                            + eased * eased * target.x : 0
                y: travel ? (1 - eased) * (1 - eased) * travel.from.y + 2 * (1 - eased) * eased * control.y
                            + eased * eased * target.y : 0
                width: travel ? travel.fromSize.width + (travel.toSize.width - travel.fromSize.width) * eased : 0
                height: travel ? travel.fromSize.height + (targetHeight - travel.fromSize.height) * eased : 0
            }
        }

        Item { width: 1; height: 16 }

        PracticeQuestionActionButton {
            objectName: "actionButton"
            anchors.horizontalCenter: parent.horizontalCenter
            isSubmitted: root.submitted
            canSubmit: root.viewState.canSubmit === true
            isLastQuestion: root.viewState.isLastQuestion === true
            onSubmit: root.page.submit()
            onNext: root.page.next()
        }

        Item { visible: correctBlock.visible; width: 1; height: 50 }

        MatchPairsCorrectAnswerBlock {
            id: correctBlock
            width: parent.width
            pairs: root.viewState.wrongPairs ?? []
        }
    }
}
