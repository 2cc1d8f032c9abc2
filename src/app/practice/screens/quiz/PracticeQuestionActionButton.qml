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

    // "Ответить" was pressed from the keyboard: "Далее" takes it once the answer is judged.
    property bool nextTakesKeyboard: false

    // Moves the keyboard to the button shown, as Tab would.
    function takeKeyboard() {
        (isSubmitted ? nextButton : answerButton).takeKeyboard()
    }

    // Later: "Далее" is enabled, its ring with it, only once every binding has seen the judged answer.
    onIsSubmittedChanged: {
        if (isSubmitted && nextTakesKeyboard)
            Qt.callLater(nextButton.takeKeyboard) /* the lint takes Qt.callLater for a property */ // qmllint disable type
        nextTakesKeyboard = false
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
        onClicked: {
            root.nextTakesKeyboard = hasKeyboard
            root.submit()
        }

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
