pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Kit

// The cells of one section in an equal-height grid that is as tall as its rows (the page scrolls).
SliverEqualHeightGrid {
    id: root

    // Each entry: {icon, title, description}.
    property var entries: []
    property string cellName
    signal started(int index)

    minItemWidth: 280
    maxCrossAxisCount: 3
    interactive: false
    height: contentHeight
    items: ItemsModel {
        list: root.entries.map((entry, index) => ({icon: entry.icon, title: entry.title,
                                                  description: entry.description, index: index}))
    }
    itemDelegate: ModeCell {
        objectName: root.cellName + modelData.index
        onStarted: root.started(modelData.index)
    }
}
