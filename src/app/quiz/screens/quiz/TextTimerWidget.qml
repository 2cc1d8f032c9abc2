import QtQuick
import Tavrimo.Kit
import Tavrimo.Quiz

// The countdown bar across the page: its label in white on the app-bar colour.
Rectangle {
    id: root

    required property TextTimerCubit cubit

    implicitHeight: 34
    color: ThemeAccessor.colors.appBar

    TvText {
        objectName: "timerText"
        x: 16
        width: parent.width - 32
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        color: ThemeAccessor.colors.text.onPrimary
        textStyle: ThemeAccessor.newTextStyles.nav.nav6
        text: root.cubit.text
    }
}
