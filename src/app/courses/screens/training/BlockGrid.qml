pragma ComponentBehavior: Bound
import QtQuick
import Tavrimo.Courses
import Tavrimo.Kit

// The block cards of the large layout in rows of as many 180-px cards as fit, 20 px apart; a full
// row spreads over the width. Nothing is shown without cards. Only the rows in view and one row above and
// below them are made: the largest course has 200 blocks, which took a fifth of a second to make at once;
// the wheel or the arrows find the next row made.
FocusGrid {
    id: root

    // The shown cells of TrainingRangesLargeCubit: a changed block changes its own card.
    property ItemsModel items
    // The part of the grid in view, in the grid's own coordinates; the page's scroll sets it.
    property real viewTop: 0
    property real viewHeight: 0
    readonly property int count: items ? items.count : 0
    readonly property int rows: Math.ceil(count / columns)
    readonly property real rowStep: 132 + 20
    readonly property int firstMadeRow: Math.max(0, Math.floor(viewTop / rowStep) - 1)
    readonly property int lastMadeRow: Math.min(rows - 1, Math.floor((viewTop + viewHeight) / rowStep) + 1)

    signal rangeClicked(int index)

    columns: TrainingGrid.cardColumns(width, count)
    implicitHeight: rows > 0 ? rows * 132 + (rows - 1) * 20 : 0
    cells: repeater

    Repeater {
        id: repeater
        model: RowSliceModel {
            id: made
            source: root.items
            first: root.firstMadeRow * root.columns
            length: Math.max(0, root.lastMadeRow - root.firstMadeRow + 1) * root.columns
        }

        QuestionBlockCard {
            id: card
            required property var modelData
            required property int index
            // The place in the whole grid, not in the made rows.
            readonly property int blockIndex: made.first + index
            readonly property int row: Math.floor(blockIndex / root.columns)
            readonly property int rowLength: Math.min(root.columns, root.count - row * root.columns)

            objectName: "block_" + blockIndex
            x: TrainingGrid.cardX(blockIndex % root.columns, rowLength, root.columns, root.width)
            y: row * root.rowStep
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
