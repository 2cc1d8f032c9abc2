import QtQuick
import Tavrimo.Kit
import Tavrimo.Streak

// The foot of the streak page: the invitation to log in, today's note, or the day's exam.
Column {
    id: root

    required property StreakCubit cubit

    spacing: 12

    TvText {
        objectName: "bottomNote"
        width: root.width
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
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.cubit.bottomAction === "signIn"
        title: "Авторизоваться"
        onClicked: root.cubit.onSignInTap()
    }

    TvButton {
        objectName: "startExam"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.cubit.bottomAction === "start"
        title: "Начать решать"
        onClicked: root.cubit.openStreakExam()
    }
}
