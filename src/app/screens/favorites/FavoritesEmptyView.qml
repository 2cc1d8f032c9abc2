import QtQuick
import Tavrimo

// Shown instead of the favourites list while the course has no favourites.
Item {
    Column {
        anchors.centerIn: parent
        width: parent.width - 120
        spacing: 32

        TintedIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 150
            height: 150
            iconSource: "qrc:/assets/icons/star_outline.svg"
            color: ThemeAccessor.colors.additional.grey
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
