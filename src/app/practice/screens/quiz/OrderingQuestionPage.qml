pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Kit
import Tavrimo.Practice

// An ordering question: answers go from the bank into numbered slots, by a click (into the first free
// slot) or by dragging an answer onto a free slot; placed answers are reordered by
// dragging their slot (held 150 ms, or at once by its handle). The bank sits below the slots when the
// whole question fits the page, else it is docked to the bottom edge.
// Keys: Enter or Space on a bank answer places it; on a placed slot it takes the slot up, Up and Down
// move it, and Enter, Space or Escape put it down.
Item {
    id: root

    property PracticeQuizPage page
    property int pageIndex
    property var viewState: ({})

    readonly property bool submitted: viewState.isSubmitted === true
    readonly property var slotList: viewState.slots ?? []
    readonly property var bank: viewState.bank ?? []
    readonly property var correctOrder: viewState.correctOrder ?? []
    // A desktop window keeps nothing of the page's bottom for the system.
    readonly property real bottomInset: 0
    readonly property bool bankInline: decision.showInline && bank.length > 0
    readonly property bool bankDocked: !decision.showInline && bank.length > 0

    // Drag feedback: the bank answer being dragged and the free slot it is over (-1 for none).
    property int draggedAnswer: -1
    property int hoveredSlot: -1
    // A slot taken up to be moved: by the keyboard, or dragged with the mouse.
    property int liftedSlot: -1
    property int draggedSlot: -1
    // Where the dragged slot would go, in the slot list's own count (before it leaves its place).
    property int slotTarget: -1

    // The place in the bank of the answer placed from the keyboard, so the keyboard stays in the bank, and
    // how many answers the bank had then.
    property int keyboardBankIndex: -1
    property int keyboardBankCount: 0
    // The free slot an answer taken from the bank goes to, shown once it holds the answer.
    property int tapTarget: -1

    function gesture(name, args) {
        page.gesture(pageIndex, name, args)
    }

    function tapAnswer(id, index, fromKeyboard) {
        keyboardBankIndex = fromKeyboard ? index : -1
        keyboardBankCount = bank.length
        tapTarget = submitted ? -1 : slotList.findIndex(slot => (slot.text ?? "") === "")
        gesture("tap", [id])
    }

    // After the banks were made again for the answers left: the bank shown now may be the other one.
    onBankChanged: {
        if (keyboardBankIndex >= 0 || tapTarget >= 0)
            Qt.callLater(afterTap) /* the lint takes Qt.callLater for a property */ // qmllint disable type
    }

    function afterTap() {
        const target = tapTarget
        tapTarget = -1
        // The answer is seen where it went, not under the docked bank or above the view.
        if (target >= 0 && !slotIsFree(target))
            slotTiles.itemAt(target).bringIntoView() // qmllint disable type
        restoreBankKeyboard()
    }

    function restoreBankKeyboard() {
        const index = keyboardBankIndex
        keyboardBankIndex = -1
        // A tap that placed nothing leaves the keyboard where it is.
        if (index < 0 || bank.length >= keyboardBankCount)
            return
        const shownBank = bankDocked ? dockedBank : inlineBank
        if (!(shownBank.visible && shownBank.takeKeyboard(index)))
            actionButton.takeKeyboard()
    }

    function slotIsFree(index) {
        return (slotList[index]?.text ?? "") === ""
    }

    function beginAnswerDrag(id, text, tile, x, y) {
        if (submitted)
            return
        draggedAnswer = id
        answerCopy.text = text
        answerCopy.hotSpot = Qt.point(Math.min(x, answerCopy.width - 8), y)
        moveAnswerDrag(tile, x, y)
    }

    function moveAnswerDrag(tile, x, y) {
        if (draggedAnswer < 0)
            return
        const at = tile.mapToItem(root, x, y)
        answerCopy.x = at.x - answerCopy.hotSpot.x
        answerCopy.y = at.y - answerCopy.hotSpot.y
    }

    // A drop on a free slot places the answer there; anywhere else it stays in the bank.
    function endAnswerDrag() {
        if (draggedAnswer >= 0)
            answerCopy.Drag.drop()
        draggedAnswer = -1
        hoveredSlot = -1
    }

    function hover(index, over) {
        if (submitted)
            return
        if (over && slotIsFree(index))
            hoveredSlot = index
        else if (over || hoveredSlot === index)
            hoveredSlot = -1
    }

    function moveLifted(step) {
        const from = liftedSlot
        const to = from + step
        if (from < 0 || to < 0 || to >= slotList.length)
            return
        liftedSlot = to
        gesture("reorder", [from, step > 0 ? to + 1 : to])
        slotTiles.itemAt(to).takeKeyboard()
    }

    function beginSlotDrag(index) {
        draggedSlot = index
        slotTarget = index
    }

    function moveSlotDrag(tile, y) {
        const at = tile.mapToItem(slotColumn, 0, y).y
        let target = 0
        for (let i = 0; i < slotList.length; ++i) {
            const slot = slotTiles.itemAt(i)
            // Past the middle of a slot's tile (the 12 below it are the gap).
            if (slot && at > slot.y + (slot.height - 12) / 2)
                target = i + 1
        }
        slotTarget = target
        slotCopy.y = tile.mapToItem(root, 0, y).y - slotCopy.height / 2
    }

    function endSlotDrag() {
        const from = draggedSlot
        const to = slotTarget
        draggedSlot = -1
        slotTarget = -1
        if (from >= 0 && to !== from && to !== from + 1)
            gesture("reorder", [from, to])
    }

    OrderingQuestionLayout {
        id: decision
        question: root.viewState.layoutState
        pageWidth: root.width
        pageHeight: root.height
        reservedBottom: root.bottomInset + 8
        titleStyle: ThemeAccessor.textStyles.style15
        bodyStyle: ThemeAccessor.textStyles.style8
        correctOrderStyle: ThemeAccessor.textStyles.style10
    }

    // Read to its end by keys, also from "Далее", when the right order lies below it.
    ReadingScroll {
        id: content
        objectName: "orderingContent"
        anchors.fill: parent
        pagerPage: true
        coveredBottom: root.bankDocked ? dockedBank.height : 0
        contentHeight: column.implicitHeight
                       // Long answers can make the docked panel taller than its estimate: nothing may stay under it.
                       + (root.bankDocked ? 24 + Math.max(decision.dockedBankHeight, dockedBank.height)
                                          : root.bottomInset + 12)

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

            Column {
                id: slotColumn
                width: parent.width

                Repeater {
                    id: slotTiles
                    // By count, so the slots stay and keep the keyboard while their answers change.
                    model: root.slotList.length

                    Item {
                        id: slotItem
                        required property int index
                        readonly property var slot: root.slotList[index] ?? ({})
                        readonly property bool free: (slot.text ?? "") === ""
                        readonly property bool movable: !free && !root.submitted

                        function takeKeyboard() {
                            ring.forceActiveFocus(Qt.TabFocusReason)
                        }

                        function bringIntoView() {
                            ring.bringIntoView()
                        }

                        objectName: "slot_" + index
                        width: slotColumn.width
                        height: tile.height + 12

                        // Where a dragged slot would go: a line in the gap above this slot.
                        Rectangle {
                            visible: root.draggedSlot >= 0 && root.slotTarget === slotItem.index
                                     && root.slotTarget !== root.draggedSlot
                                     && root.slotTarget !== root.draggedSlot + 1
                            y: -8
                            width: parent.width
                            height: 2
                            radius: 1
                            color: ThemeAccessor.colors.primary
                        }

                        Rectangle {
                            visible: slotItem.index === root.slotList.length - 1
                                     && root.slotTarget === root.slotList.length
                                     && root.draggedSlot !== slotItem.index
                            y: tile.height + 4
                            width: parent.width
                            height: 2
                            radius: 1
                            color: ThemeAccessor.colors.primary
                        }

                        OrderingQuestionSlotTile {
                            id: tile
                            objectName: "slotTile"
                            width: parent.width
                            index: slotItem.index
                            text: slotItem.slot.text ?? ""
                            result: slotItem.slot.result ?? "none"
                            isSubmitted: root.submitted
                            hovered: root.hoveredSlot === slotItem.index && root.draggedAnswer >= 0
                            lifted: root.liftedSlot === slotItem.index
                            opacity: root.draggedSlot === slotItem.index ? 0.35 : 1

                            DropArea {
                                anchors.fill: parent
                                keys: ["orderingAnswer"]
                                onEntered: drag => {
                                    drag.accepted = !root.submitted && slotItem.free
                                    root.hover(slotItem.index, drag.accepted)
                                }
                                onPositionChanged: root.hover(slotItem.index, !root.submitted && slotItem.free)
                                onExited: root.hover(slotItem.index, false)
                                onDropped: drop => {
                                    const id = root.draggedAnswer
                                    root.draggedAnswer = -1
                                    root.hoveredSlot = -1
                                    drop.accept()
                                    root.gesture("place", [id, slotItem.index])
                                }
                            }

                            MouseArea {
                                id: slotMouse
                                property bool dragging: false

                                anchors.fill: parent
                                enabled: slotItem.movable
                                pressAndHoldInterval: 150
                                preventStealing: dragging
                                onPressed: mouse => {
                                    // The handle takes the slot up at once.
                                    if (mouse.x >= tile.handle.x - 8)
                                        start(mouse.y)
                                }
                                onPressAndHold: mouse => start(mouse.y)
                                onPositionChanged: mouse => {
                                    if (dragging)
                                        root.moveSlotDrag(tile, mouse.y)
                                }
                                onReleased: finish()
                                onCanceled: finish()

                                function start(y) {
                                    if (dragging)
                                        return
                                    dragging = true
                                    slotCopy.text = slotItem.slot.text ?? ""
                                    slotCopy.index = slotItem.index
                                    root.beginSlotDrag(slotItem.index)
                                    root.moveSlotDrag(tile, y)
                                }

                                function finish() {
                                    if (!dragging)
                                        return
                                    dragging = false
                                    root.endSlotDrag()
                                }
                            }

                            FocusRing {
                                id: ring
                                radius: tile.radius
                                enabled: slotItem.movable
                                accessibleName: "Место " + (slotItem.index + 1) + ": "
                                                + (slotItem.free ? "свободно" : slotItem.slot.text)
                                onActivated: root.liftedSlot = root.liftedSlot === slotItem.index ? -1 : slotItem.index
                                onActiveFocusChanged: {
                                    if (!activeFocus && root.liftedSlot === slotItem.index)
                                        root.liftedSlot = -1
                                }
                                Keys.onPressed: event => {
                                    if (root.liftedSlot !== slotItem.index)
                                        return
                                    if (event.key === Qt.Key_Up || event.key === Qt.Key_Down) {
                                        event.accepted = true
                                        root.moveLifted(event.key === Qt.Key_Up ? -1 : 1)
                                    } else if (event.key === Qt.Key_Escape) {
                                        event.accepted = true
                                        root.liftedSlot = -1
                                    }
                                }
                            }
                        }
                    }
                }
            }

            Item { width: 1; height: 4 }

            PracticeQuestionActionButton {
                id: actionButton
                objectName: "actionButton"
                anchors.horizontalCenter: parent.horizontalCenter
                isSubmitted: root.submitted
                canSubmit: root.viewState.canSubmit === true
                isLastQuestion: root.viewState.isLastQuestion === true
                onSubmit: root.page.submit()
                onNext: root.page.next()
            }

            Item { visible: root.correctOrder.length > 0; width: 1; height: 50 }

            PracticeCorrectOrderBlock {
                visible: root.correctOrder.length > 0
                width: parent.width
                texts: root.correctOrder
            }

            Item { visible: root.bankInline; width: 1; height: 24 }

            OrderingAnswerBank {
                id: inlineBank
                objectName: "inlineBank"
                visible: root.bankInline
                width: parent.width
                answers: root.bankInline ? root.bank : []
                bankHeight: decision.inlineBankHeight
                draggedAnswer: root.draggedAnswer
                onAnswerTapped: (id, index, fromKeyboard) => root.tapAnswer(id, index, fromKeyboard)
                onAnswerDragBegan: (id, text, tile, x, y) => root.beginAnswerDrag(id, text, tile, x, y)
                onAnswerDragMoved: (tile, x, y) => root.moveAnswerDrag(tile, x, y)
                onAnswerDragFinished: root.endAnswerDrag()
            }
        }
    }

    OrderingAnswerBank {
        id: dockedBank
        objectName: "dockedBank"
        visible: root.bankDocked
        docked: true
        anchors.bottom: parent.bottom
        width: parent.width
        height: implicitHeight
        answers: root.bankDocked ? root.bank : []
        bankHeight: decision.dockedBankHeight
        draggedAnswer: root.draggedAnswer
        onAnswerTapped: (id, index, fromKeyboard) => root.tapAnswer(id, index, fromKeyboard)
        onAnswerDragBegan: (id, text, tile, x, y) => root.beginAnswerDrag(id, text, tile, x, y)
        onAnswerDragMoved: (tile, x, y) => root.moveAnswerDrag(tile, x, y)
        onAnswerDragFinished: root.endAnswerDrag()
    }

    // With every answer placed, the page's lower edge fades into the screen.
    Rectangle {
        id: bottomFade
        readonly property color page: ThemeAccessor.colors.background.page

        visible: root.bank.length === 0
        anchors.bottom: parent.bottom
        width: parent.width
        height: 30
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(bottomFade.page.r, bottomFade.page.g, bottomFade.page.b, 0) }
            GradientStop { position: 0.65; color: Qt.rgba(bottomFade.page.r, bottomFade.page.g, bottomFade.page.b, 0.6) }
            GradientStop { position: 1; color: bottomFade.page }
        }
    }

    // The dragged answer: the tile lifted with a soft shadow, 70 % of the window wide within 288 … 560.
    Item {
        id: answerCopy
        objectName: "draggedAnswer"
        property string text
        property point hotSpot

        visible: root.draggedAnswer >= 0
        width: Math.max(288, Math.min(560, (root.Window.width > 0 ? root.Window.width : root.width) * 0.7))
        height: copyTile.height
        z: 2
        Drag.active: root.draggedAnswer >= 0
        Drag.keys: ["orderingAnswer"]
        Drag.hotSpot: hotSpot

        Rectangle {
            x: 2
            y: 2
            width: copyTile.width
            height: copyTile.height
            radius: 10
            color: Qt.rgba(0x82 / 255, 0x82 / 255, 0x82 / 255, 0x33 / 255)
        }

        OrderingAnswerTile {
            id: copyTile
            width: parent.width
            text: answerCopy.text
            enabled: false
        }
    }

    // The dragged slot, following the pointer up and down.
    OrderingQuestionSlotTile {
        id: slotCopy
        visible: root.draggedSlot >= 0
        x: 16
        width: root.width - 32
        z: 2
        lifted: true
    }
}
