pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Kit
import Tavrimo.Practice

// The question numbers: a circle per question, its border green or red once judged, the current
// one marked by a dot and kept in the middle of the row.
ListView {
    id: root

    property PracticeQuizPage page

    implicitHeight: 58
    orientation: ListView.Horizontal
    spacing: 10
    leftMargin: 16
    rightMargin: 16
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    // The arrows turn the questions, also from a number: the row's own current item is no place of the keyboard's.
    keyNavigationEnabled: false
    model: page ? page.numbers : null

    delegate: Item {
        id: cell
        required property int index
        required property int number
        required property string border
        required property bool current

        objectName: "number" + number
        width: 38
        height: root.height

        Rectangle {
            id: circle
            y: 5
            width: 38
            height: 38
            radius: 19
            color: ThemeAccessor.colors.background.card
            border.width: 1
            border.color: cell.border === "correct" ? "#52D399"
                        : cell.border === "wrong" ? "#F87A71"
                        : cell.border === "current" ? ThemeAccessor.colors.primary
                        : ThemeAccessor.colors.background.divider

            TvText {
                anchors.centerIn: parent
                text: cell.number
            }

            // Around the circle, not the whole cell: the row clips what lies above or below it.
            FocusRing {
                radius: 19
                accessibleName: "Вопрос " + cell.number
                onActivated: root.page.select(cell.index)
            }
        }

        Rectangle {
            anchors.horizontalCenter: circle.horizontalCenter
            y: circle.y + circle.height + 5
            width: 4
            height: 4
            radius: 2
            color: ThemeAccessor.colors.primary
            visible: cell.current
        }

        ClickHandler {
            onTapped: root.page.select(cell.index)
        }
    }

    ListTabOrder {
        list: root
    }

    NumberAnimation {
        id: centring
        target: root
        property: "contentX"
        duration: 300
        easing.type: Easing.InOutQuad
    }

    // The current cell to the middle, within the ends of the row.
    function centreCurrent() {
        const index = page ? page.currentIndex : -1
        if (index < 0 || width <= 0)
            return
        const largest = Math.max(0, contentWidth + leftMargin + rightMargin - width)
        const offset = Math.min(Math.max(index * 48 + 16 + 19 - width / 2, 0), largest)
        const target = offset - leftMargin
        if (Math.abs(contentX - target) < 1)
            return
        centring.stop()
        centring.to = target
        centring.start()
    }

    Connections {
        target: root.page
        function onChanged() { Qt.callLater(root.centreCurrent) } /* the lint takes Qt.callLater for a property */ // qmllint disable type
    }
    onWidthChanged: Qt.callLater(centreCurrent) /* the lint takes Qt.callLater for a property */ // qmllint disable type
    Component.onCompleted: Qt.callLater(centreCurrent) /* the lint takes Qt.callLater for a property */ // qmllint disable type
}
