import QtQuick
import Tavrimo.Kit

// What the marks of the question cards mean.
Column {
    spacing: 8

    TvText {
        bottomPadding: 8
        text: "ОБОЗНАЧЕНИЯ"
        textStyle: ThemeAccessor.newTextStyles.info.info7
        color: ThemeAccessor.colors.text.secondary
    }

    Row {
        width: parent.width
        spacing: 8

        TintedIcon {
            width: 27
            height: 27
            iconSource: "qrc:/assets/icons/star.svg"
            color: ThemeAccessor.colors.accent
        }

        TvText {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 35
            text: "Вопрос в Избранном"
            textStyle: ThemeAccessor.newTextStyles.body.body3
            wrapMode: Text.Wrap
        }
    }

    Row {
        width: parent.width
        spacing: 8

        Item {
            width: 27
            height: 27

            TintedIcon {
                anchors.centerIn: parent
                width: 20
                height: 20
                iconSource: "qrc:/assets/icons/mistake_marker.svg"
                color: ThemeAccessor.colors.additional.red
            }
        }

        TvText {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 35
            text: "В этом вопросе Вы совершили ошибку"
            textStyle: ThemeAccessor.newTextStyles.body.body3
            wrapMode: Text.Wrap
        }
    }
}
