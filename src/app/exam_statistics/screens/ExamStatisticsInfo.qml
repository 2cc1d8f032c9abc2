import QtQuick
import Tavrimo.ExamStatistics
import Tavrimo.Kit

// A centred picture, the message of the info state and its one button.
Item {
    id: root

    required property ExamStatisticsCubit cubit

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 32, 480)
        spacing: 16

        Illustration {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "illustration_oops"
        }

        TvText {
            objectName: "infoText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.cubit.infoText
            textStyle: ThemeAccessor.newTextStyles.body.body2
            color: ThemeAccessor.colors.text.primary
        }

        TvButton {
            objectName: "infoButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(260, parent.width)
            height: 44
            minWidth: 0
            title: root.cubit.infoButtonText
            onClicked: root.cubit.infoButtonTapped()
        }
    }
}
