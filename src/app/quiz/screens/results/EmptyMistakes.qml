import QtQuick
import Tavrimo.Kit

// Shown in place of the mistakes when there are none.
Item {
    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * 66
        spacing: 21

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 150
            height: 150
            sourceSize.width: 150
            sourceSize.height: 150
            source: "qrc:/assets/images/illustration_hooray.svg"
        }

        TvText {
            objectName: "noMistakesText"
            width: parent.width
            text: "Вы решили экзамен без ошибок"
            color: ThemeAccessor.colors.text.secondary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }
}
