pragma ComponentBehavior: Bound
import QtQuick
import Tavrimo

// The block cards of the large layout in rows of as many 180-px cards as fit, 20 px apart; a full
// row spreads over the width. Nothing is shown without cards.
FocusGrid {
    id: root

    // The shown cells of TrainingRangesLargeCubit.
    property var items: []
    readonly property int rows: Math.ceil(items.length / columns)

    signal rangeClicked(int index)

    columns: TrainingGrid.cardColumns(width, items.length)
    implicitHeight: rows > 0 ? rows * 132 + (rows - 1) * 20 : 0
    cells: repeater

    Repeater {
        id: repeater
        model: root.items

        QuestionBlockCard {
            id: card
            required property var modelData
            required property int index
            readonly property int row: Math.floor(index / root.columns)
            readonly property int rowLength: Math.min(root.columns, root.items.length - row * root.columns)

            objectName: "block_" + index
            x: TrainingGrid.cardX(index % root.columns, rowLength, root.columns, root.width)
            y: row * (132 + 20)
            start: modelData.start
            end: modelData.end
            isCompleted: modelData.isCompleted
            mistakesCount: modelData.mistakesCount
            favoritesCount: modelData.favoritesCount
            bestResult: modelData.bestResult
            onTapped: root.rangeClicked(card.modelData.index)
        }
    }
}
