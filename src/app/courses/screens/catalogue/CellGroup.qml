pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Kit

// A header and its cells: a grid of at most three columns of at least 280 when the list is wider
// than 800, else one column.
Column {
    id: root

    property string title
    // Each item: {title, subtitle, accent}.
    property var items: []

    signal itemTapped(int index)

    readonly property int columns: width > 800 ? Math.max(1, Math.min(3, Math.floor((width + 16) / (280 + 16)))) : 1
    readonly property real cellWidth: (width - (columns - 1) * 16) / columns
    // Cells made so far: row heights are measured again as each one arrives.
    property int madeCells: 0

    // Every cell of a row is as tall as the row's tallest cell.
    function rowHeight(row: int): real {
        let tallest = 0
        for (let i = row * columns; i < Math.min((row + 1) * columns, madeCells); ++i) {
            const cell = cells.itemAt(i)
            if (cell)
                tallest = Math.max(tallest, cell.implicitHeight)
        }
        return tallest
    }

    spacing: 8

    TvText {
        width: root.width
        topPadding: 16
        visible: root.title !== ""
        text: root.title
        textStyle: ThemeAccessor.textStyles.style5
        color: ThemeAccessor.colors.text.primary
        elide: Text.ElideRight
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    Flow {
        width: root.width
        spacing: root.columns > 1 ? 16 : 8

        Repeater {
            id: cells
            model: root.items
            onItemAdded: root.madeCells += 1
            onItemRemoved: root.madeCells -= 1

            CourseCell {
                required property var modelData
                required property int index

                objectName: "course_cell_" + index
                width: root.cellWidth
                height: root.columns > 1 ? root.rowHeight(Math.floor(index / root.columns)) : implicitHeight
                title: modelData.title
                subtitle: modelData.subtitle
                accent: modelData.accent === "green" ? ThemeAccessor.colors.additional.lightGreen
                      : modelData.accent === "blue" ? ThemeAccessor.colors.additional.lightBlue
                      : ThemeAccessor.colors.additional.lightYellow
                onTapped: root.itemTapped(index)
            }
        }
    }
}
