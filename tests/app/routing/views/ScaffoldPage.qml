import QtQuick
import QtQuick.Controls.Basic
import Tavrimo

// A large page with a header, a search pill, a focused button and a body that counts clicks.
LargeLayoutScaffold {
    id: page

    property int bodyClicks: 0

    trailing: LargeSearchPill {
        objectName: "pill"
    }

    MouseArea {
        anchors.fill: parent
        onClicked: page.bodyClicks += 1
    }

    Button {
        objectName: "pageButton"
        property int presses: 0
        x: 300
        y: 300
        text: "Кнопка страницы"
        focus: true
        onClicked: presses += 1
    }
}
