import QtQuick

// The chips "all / completed / not completed" of training lists.
TvFilterChipsBar {
    id: root

    // "all", "completed" or "notCompleted"; anything else selects no chip.
    property string filter: "all"
    property int allCount
    property int completedCount
    property int notCompletedCount
    readonly property var order: ["all", "completed", "notCompleted"]

    signal changed(string value)

    items: [
        { label: "Все", count: allCount },
        { label: "Пройденные", count: completedCount },
        { label: "Непройденные", count: notCompletedCount }
    ]
    selectedIndex: order.indexOf(filter)
    onSelected: index => root.changed(root.order[index])
}
