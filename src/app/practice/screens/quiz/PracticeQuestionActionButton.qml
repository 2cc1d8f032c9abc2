import QtQuick
import Tavrimo.Kit

// The button at the foot of every question: "Ответить" until the answer is judged, then "Далее"
// or "Завершить". The second click of a double click on "Ответить" presses nothing.
Item {
    id: root

    property bool isSubmitted
    property bool canSubmit
    property bool isLastQuestion

    signal submit()
    signal next()

    // Moves the keyboard to the button shown, as Tab would.
    function takeKeyboard() {
        (isSubmitted ? nextButton : answerButton).takeKeyboard()
    }

    implicitWidth: Math.max(answerButton.implicitWidth, nextButton.implicitWidth)
    implicitHeight: Math.max(answerButton.implicitHeight, nextButton.implicitHeight)

    TvButton {
        id: answerButton
        objectName: "answerButton"
        anchors.horizontalCenter: parent.horizontalCenter
        title: "Ответить"
        opacity: root.isSubmitted ? 0 : 1
        visible: opacity > 0
        enabled: root.canSubmit && !root.isSubmitted
        onClicked: root.submit()

        Behavior on opacity {
            NumberAnimation { duration: 300 }
        }
    }

    TvButton {
        id: nextButton
        objectName: "nextButton"
        anchors.horizontalCenter: parent.horizontalCenter
        bordered: true
        title: root.isLastQuestion ? "Завершить" : "Далее"
        opacity: root.isSubmitted ? 1 : 0
        visible: opacity > 0
        enabled: root.isSubmitted
        onClicked: root.next()

        Behavior on opacity {
            NumberAnimation { duration: 300 }
        }
    }

    PressGuard {
        anchors.fill: parent
        meaning: root.isSubmitted
    }
}
