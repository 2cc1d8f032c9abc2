import QtQuick
import Tavrimo.Kit

// Dims the whole window and takes every pointer event and key while something loads. Work that can be
// stopped shows "Отмена" under the indicator; Escape and the mouse back button stop it too.
FocusScope {
    id: root

    property bool stoppable: false
    // Each stop asked: older work under the overlay may still be stoppable after one, and the second click of a
    // double click on "Отмена" must not stop it too.
    property int stopsAsked: 0

    // When the last press landed on the overlay (Date.now()), 0 for none.
    property real lastPressAt: 0

    signal stopAsked()

    Rectangle {
        anchors.fill: parent
        color: ThemeAccessor.colors.background.loadingOverlay
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
        onClicked: mouse => {
            if (mouse.button === Qt.BackButton && root.stoppable)
                root.stopAsked()
        }
    }

    Keys.onPressed: event => {
        event.accepted = true
        if (event.key === Qt.Key_Escape && root.stoppable)
            root.stopAsked()
    }
    Keys.onReleased: event => event.accepted = true

    Accessible.role: Accessible.Indicator
    Accessible.name: "Загрузка"

    CustomLoadingIndicator {
        id: indicator
        anchors.centerIn: parent
    }

    // On a plate of the page's colour: the dimmed window behind it is of any colour.
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: indicator.bottom
        anchors.topMargin: 24
        width: stopButton.width + 16
        height: stopButton.height
        radius: height / 2
        visible: root.stoppable
        color: ThemeAccessor.colors.background.page

        TvTextButton {
            id: stopButton
            objectName: "stopLoading"
            anchors.centerIn: parent
            horizontalPadding: 16
            title: "Отмена"
            onTapped: {
                root.stopsAsked += 1
                root.stopAsked()
            }
        }

        PressGuard {
            anchors.fill: stopButton
            meaning: root.stopsAsked
        }
    }

    // Over everything of the overlay, it notes each press, on "Отмена" too, and leaves it to what lies beneath.
    Item {
        anchors.fill: parent

        PointHandler {
            acceptedButtons: Qt.AllButtons
            onActiveChanged: if (active) root.lastPressAt = Date.now()
        }
    }
}
