pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Courses

// The section's courses, or the empty search; nothing while loading.
Item {
    id: root

    required property CoursesListCubit cubit
    property bool isOddSection: false
    property bool showsHeading: false
    property real topInset: 0

    CatalogueMessage {
        anchors.centerIn: parent
        visible: root.cubit.kind === "emptySearch"
        text: "Ничего не найдено, убедитесь, что верно набрали текст"
    }

    Flickable {
        id: list
        anchors.fill: parent
        anchors.topMargin: root.topInset + 32
        visible: root.cubit.kind === "data"
        contentWidth: width
        contentHeight: Math.max(group.implicitHeight + 32, height + 1)
        boundsBehavior: Flickable.DragOverBounds
        clip: true

        CellGroup {
            id: group
            x: 32
            width: list.width - 64
            title: root.showsHeading ? root.cubit.title : ""
            items: Array.from(root.cubit.courseNames, name => ({title: name, subtitle: "", accent: root.isOddSection ? "blue" : "yellow"}))
            onItemTapped: index => root.cubit.onCourseTapped(index)
        }
    }
}
