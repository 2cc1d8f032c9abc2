pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Kit

// The answers not yet placed: inline below the slots, or docked to the bottom edge as a panel. From
// the height the docked bank has for five answers on, the bank scrolls; docked, it grows no taller than
// that, so long answers scroll in it rather than spread over the page.
Item {
    id: root

    property var answers: []
    property bool docked
    property real bankHeight
    // Id of the answer being dragged, -1 for none.
    property int draggedAnswer: -1
    // The docked bank's height for five answers.
    readonly property real scrollingHeight: 330
    readonly property real listHeight: answers.length === 0 ? 0 : tiles.implicitHeight + 22
    readonly property bool scrolls: bankHeight >= scrollingHeight - 0.1
                                    || (docked && 24 + listHeight > scrollingHeight)

    // `fromKeyboard`: the tile had the keyboard, which is to stay in the bank.
    signal answerTapped(int id, int index, bool fromKeyboard)
    signal answerDragBegan(int id, string text, Item tile, real x, real y)
    signal answerDragMoved(Item tile, real x, real y)
    signal answerDragFinished()

    // Moves the keyboard to the answer at `index`, or the last one; false when the bank is empty.
    function takeKeyboard(index) {
        const tile = bankTiles.itemAt(Math.min(index, answers.length - 1)) as OrderingAnswerTile
        if (!tile)
            return false
        tile.takeKeyboard()
        return true
    }

    implicitHeight: scrolls ? (docked ? scrollingHeight : bankHeight) : (docked ? 24 + listHeight : listHeight)

    // The panel's top corners are round and its bottom ones square: the lower half of the round box is cut.
    Item {
        visible: root.docked
        anchors.fill: parent
        clip: true

        Rectangle {
            width: parent.width
            height: parent.height + 40
            radius: 20
            color: ThemeAccessor.colors.background.page
            border.width: 1
            border.color: ThemeAccessor.colors.background.divider
        }
    }

    Flickable {
        id: list
        objectName: "bankList"
        x: root.docked ? 16 : 0
        y: root.docked ? 24 : 0
        width: root.width - 2 * x
        height: root.height - y
        contentWidth: width
        contentHeight: root.listHeight
        interactive: root.scrolls
        boundsBehavior: Flickable.StopAtBounds
        clip: root.scrolls

        Column {
            id: tiles
            width: list.width
            spacing: 8

            Repeater {
                id: bankTiles
                model: root.answers

                OrderingAnswerTile {
                    id: tile
                    required property var modelData
                    required property int index

                    objectName: "bankAnswer" + index
                    width: tiles.width
                    text: modelData.text
                    dragged: root.draggedAnswer === modelData.id
                    onTapped: root.answerTapped(modelData.id, index, tile.hasKeyboard)
                    onDragBegan: (x, y) => root.answerDragBegan(modelData.id, modelData.text, tile, x, y)
                    onDragMoved: (x, y) => root.answerDragMoved(tile, x, y)
                    onDragFinished: root.answerDragFinished()
                }
            }
        }
    }

    // An answer dropped over the bank stays in it, whatever free slot a docked bank covers.
    DropArea {
        anchors.fill: parent
        keys: ["orderingAnswer"]
    }

    // Each placement moves the next answer under the pointer: one press per placement.
    PressGuard {
        x: list.x
        y: list.y
        width: list.width
        height: list.height
        meaning: root.answers.length
    }

    // Fades the docked panel's lower edge into the page.
    Rectangle {
        id: fade
        readonly property color page: ThemeAccessor.colors.background.page

        visible: root.docked
        anchors.bottom: parent.bottom
        width: parent.width
        height: 30
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(fade.page.r, fade.page.g, fade.page.b, 0) }
            GradientStop { position: 0.3; color: Qt.rgba(fade.page.r, fade.page.g, fade.page.b, 0.6) }
            GradientStop { position: 0.9; color: fade.page }
        }
    }
}
