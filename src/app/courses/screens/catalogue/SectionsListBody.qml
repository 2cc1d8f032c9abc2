pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Courses
import Tavrimo.Kit

// The catalogue's body by state: a spinner, the error with a retry, the empty search, or the groups.
Item {
    id: root

    required property SectionsListCubit cubit
    property real topInset: 0

    Spinner {
        anchors.centerIn: parent
        visible: root.cubit.kind === "loading"
    }

    Column {
        anchors.centerIn: parent
        width: parent.width
        spacing: 16
        visible: root.cubit.kind === "error"

        Illustration {
            objectName: "errorIllustration"
            anchors.horizontalCenter: parent.horizontalCenter
            name: "illustration_oops"
        }

        CatalogueMessage {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.cubit.errorText
        }

        TvTextButton {
            objectName: "retry"
            anchors.horizontalCenter: parent.horizontalCenter
            title: "Попробовать снова"
            onTapped: root.cubit.retry()
        }
    }

    CatalogueMessage {
        anchors.centerIn: parent
        visible: root.cubit.kind === "emptySearch"
        text: "Ничего не найдено, убедитесь, что верно набрали текст"
    }

    Flickable {
        id: list
        anchors.fill: parent
        anchors.topMargin: root.topInset
        visible: root.cubit.kind === "data"
        contentWidth: width
        // Always scrollable, also when everything fits.
        contentHeight: Math.max(groups.implicitHeight + 32, height + 1)
        boundsBehavior: Flickable.DragOverBounds
        clip: true

        Column {
            id: groups
            x: 32
            width: list.width - 64
            spacing: 8

            Repeater {
                model: root.cubit.groups

                CellGroup {
                    required property var modelData
                    required property int index

                    width: groups.width
                    title: modelData.title
                    items: modelData.items
                    onItemTapped: item => root.cubit.onItemTapped(index, item)
                }
            }
        }
    }
}
