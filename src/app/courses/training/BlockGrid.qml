pragma ComponentBehavior: Bound
import QtQuick
import Tavrimo.Courses
import Tavrimo.Kit

// The block cards of the large layout in rows of as many 180-px cards as fit, 20 px apart; a full
// row spreads over the width. Nothing is shown without cards.
FocusGrid {
    id: root

    // The shown cells of TrainingRangesLargeCubit: a changed block changes its own card.
    property ItemsModel items
    readonly property int count: items ? items.count : 0
    readonly property int rows: Math.ceil(count / columns)

    signal rangeClicked(int index)

    columns: TrainingGrid.cardColumns(width, count)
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
            readonly property int rowLength: Math.min(root.columns, root.count - row * root.columns)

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
