pragma ComponentBehavior: Bound
import QtQuick
import Tavrimo.Kit

// A lazily built grid whose cells stretch to the tallest cell of their row. The cell delegate
// declares `required property var modelData` and sizes itself only by its implicit height; one that binds its
// width to `cellWidth` lays its texts out once, at that width, instead of at 0 and again once the grid sizes it.
// The items come from a list model with one role and a `count` (an ItemsModel): a changed item changes its own
// cell, not its row or the grid.
// A header or footer comes from a ListViewEnds: the view builds them in a context of its own, which
// a bound component refuses.
ListView {
    id: root

    // Any list model with a count: the grid's own kit does not know every feature's models.
    property var items
    property Component itemDelegate
    property int crossAxisCount: 2
    // 0 keeps crossAxisCount; otherwise the columns follow the width.
    property real minItemWidth: 0
    // 0 sets no upper limit.
    property int maxCrossAxisCount: 0
    property real crossAxisSpacing: 16
    property real mainAxisSpacing: 16
    // Room kept free on each side of the cells, inside the grid's clip (where their focus rings are drawn).
    property real sideInset: 0
    readonly property real cellsWidth: width - 2 * sideInset

    readonly property int columns: {
        if (minItemWidth <= 0)
            return Math.max(1, crossAxisCount)
        const fitting = Math.floor((cellsWidth + crossAxisSpacing) / (minItemWidth + crossAxisSpacing))
        const atLeastOne = Math.max(1, fitting)
        return maxCrossAxisCount > 0 ? Math.min(atLeastOne, maxCrossAxisCount) : atLeastOne
    }
    readonly property real cellWidth: (cellsWidth - (columns - 1) * crossAxisSpacing) / columns

    model: items ? Math.ceil(items.count / columns) : 0
    boundsBehavior: Flickable.StopAtBounds
    // No current row: the list's invisible highlight would follow the first row's first layout at 400 px a
    // second, the whole window drawn again every frame with nothing on screen changing.
    currentIndex: -1

    delegate: Item {
        id: row

        required property int index
        property real rowHeight: 0

        function measure() {
            let tallest = 0
            for (let i = 0; i < cells.count; ++i) {
                const cell = cells.itemAt(i)
                if (cell)
                    tallest = Math.max(tallest, cell.implicitHeight)
            }
            rowHeight = tallest
        }

        width: root.width
        height: rowHeight + root.mainAxisSpacing

        Repeater {
            id: cells
            model: RowSliceModel {
                source: root.items
                first: row.index * root.columns
                length: root.columns
            }
            delegate: root.itemDelegate
            onItemAdded: (index, cell) => {
                cell.x = Qt.binding(() => root.sideInset + index * (root.cellWidth + root.crossAxisSpacing))
                cell.width = Qt.binding(() => root.cellWidth)
                cell.height = Qt.binding(() => row.rowHeight)
                cell.implicitHeightChanged.connect(row.measure)
                row.measure()
            }
            onItemRemoved: row.measure()
        }
    }
}
