import QtQuick
import Tavrimo.Kit

// Shown instead of the favourites list while the course has no favourites.
Item {
    Column {
        anchors.centerIn: parent
        width: parent.width - 120
        spacing: 32

        Illustration {
            objectName: "emptyIllustration"
            anchors.horizontalCenter: parent.horizontalCenter
            name: "illustration_oops"
        }

        TvText {
            objectName: "emptyText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "Нет вопросов в избранном"
            textStyle: ThemeAccessor.newTextStyles.heading.heading5
        }
    }
}
