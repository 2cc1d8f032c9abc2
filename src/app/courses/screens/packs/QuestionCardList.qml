pragma ComponentBehavior: Bound
import QtQuick
import Tavrimo.Kit

// A scrolling list of question cards over a QuestionCellsModel; only the cards near the view are made.
ListView {
    id: root

    property real sideInset: 16
    // The gap between two cards.
    property real cardSpacing: 12

    signal favoriteTapped(int row)
    // A card's picture was clicked; the address of the picture.
    signal imageOpened(string url)

    spacing: cardSpacing
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    // No current item: its invisible highlight would follow the first row's first layout, drawing frames.
    currentIndex: -1
    // Tab moves into cards just out of sight: they exist before the focus ring scrolls to them.
    cacheBuffer: 1200

    ListKeyboardKeeper {
        view: root
    }

    ListTabOrder {
        list: root
    }

    // A new list (a new search) is shown from its start, its cards made in the delegates already shown; one that comes
    // while the keyboard is on a card (a star taken off by keys) keeps its place, the keyboard in sight.
    Connections {
        target: root.model
        function onReplaced() {
            if (!ItemTree.holds(root, root.Window.activeFocusItem))
                root.positionViewAtBeginning()
        }
    }

    delegate: Item {
        id: cell

        required property var questionState
        required property int index
        readonly property bool pictureLoading: card.pictureLoading

        objectName: "question_" + index
        width: ListView.view.width - root.leftMargin - root.rightMargin
        height: card.implicitHeight

        QuestionWidget {
            id: card
            x: root.sideInset
            width: cell.width - 2 * root.sideInset
            questionState: cell.questionState
            onFavoriteTapped: root.favoriteTapped(cell.index)
            onZoomRequested: (imageProvider, heroTag) => root.imageOpened(heroTag)
        }
    }
}
