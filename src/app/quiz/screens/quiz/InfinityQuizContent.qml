import QtQuick
import QtQuick.Layouts
import Tavrimo.Quiz

// Sprint and marathon: the countdown bar over the current question.
ColumnLayout {
    id: root

    required property QuizPageHolders holders

    spacing: 0
    Component.onCompleted: holders.timer.start()

    TextTimerWidget {
        Layout.fillWidth: true
        cubit: root.holders.timer
    }

    SingleQuestionWidget {
        Layout.fillWidth: true
        Layout.fillHeight: true
        cubit: root.holders.singleQuestion
    }
}
