pragma ComponentBehavior: Bound
import QtQuick
import Tavrimo.Cases
import Tavrimo.Kit

// The favourite cases of the course, or a note that there are none.
Item {
    id: root

    // caseCellForView
    required property CaseCellsModel cells
    // How far the cards keep from the sides: the large tab lines them up with its header.
    property real sideInset: 16

    signal caseTapped(string caseId)
    signal starTapped(string caseId)

    Column {
        objectName: "noFavorites"
        visible: root.cells.count === 0
        anchors.centerIn: parent
        width: parent.width - 120
        spacing: 32

        Illustration {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "illustration_oops"
        }

        TvText {
            width: parent.width
            text: "Нет задач в избранном"
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textStyle: ThemeAccessor.newTextStyles.body.body3
            color: ThemeAccessor.colors.text.secondary
        }
    }

    ListView {
        id: list
        objectName: "favoriteCases"
        anchors.fill: parent
        visible: root.cells.count > 0
        model: root.cells
        topMargin: 8
        bottomMargin: 8
        clip: true
        // No current item: its invisible highlight would follow the first row's first layout, drawing frames.
        currentIndex: -1
        boundsBehavior: Flickable.StopAtBounds
        Keys.onPressed: event => keyboard.step(event)

        CardListKeyboard {
            id: keyboard
            view: list
        }

        delegate: Item {
            id: row
            required property var modelData
            width: list.width
            height: cell.implicitHeight + 12

            MultiCaseCellWidget {
                id: cell
                x: root.sideInset
                y: 6
                width: row.width - 2 * root.sideInset
                height: implicitHeight
                cell: row.modelData
                onTapped: root.caseTapped(row.modelData.caseId)
                onStarTapped: root.starTapped(row.modelData.caseId)
            }
        }
    }
}
