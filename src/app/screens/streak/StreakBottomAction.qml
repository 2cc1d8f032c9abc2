import QtQuick
import QtQuick.Layouts
import Tavrimo

// The foot of the streak page: the invitation to log in, today's note, or the day's exam.
ColumnLayout {
    id: root

    required property StreakCubit cubit

    spacing: 12

    TvText {
        objectName: "bottomNote"
        Layout.fillWidth: true
        visible: root.cubit.bottomAction !== "start"
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: root.cubit.bottomAction === "signIn" ? "Чтобы использовать ударный режим, нужно войти в аккаунт"
                                                   : "Сегодня ты уже закрыл день. Ждём тебя завтра!"
        textStyle: ThemeAccessor.textStyles.style9
        color: ThemeAccessor.colors.text.primary
    }

    TvButton {
        objectName: "signIn"
        Layout.alignment: Qt.AlignHCenter
        visible: root.cubit.bottomAction === "signIn"
        title: "Авторизоваться"
        onClicked: root.cubit.onSignInTap()
    }

    TvButton {
        objectName: "startExam"
        Layout.alignment: Qt.AlignHCenter
        visible: root.cubit.bottomAction === "start"
        title: "Начать решать"
        onClicked: root.cubit.openStreakExam()
    }
}
