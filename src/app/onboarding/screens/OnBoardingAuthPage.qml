import QtQuick
import QtQuick.Layouts
import Tavrimo.Kit
import Tavrimo.Onboarding

// The sign-up invitation, with "Сделать это позже" at the top right.
Item {
    id: root

    required property OnBoardingCubit cubit
    property bool compact: false

    ColumnLayout {
        anchors.fill: parent
        spacing: 16

        Item {
            Layout.preferredHeight: root.compact ? 85 : 120
        }

        OnBoardingTexts {
            Layout.fillWidth: true
            title: "Авторизация"
            text: "Заведите аккаунт в приложении, чтобы вы могли пользоваться функционалом в полной мере."
        }

        Item {
            Layout.fillHeight: true
        }

        Illustration {
            objectName: "avatarPicture"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: root.compact ? 160 : 210
            Layout.preferredHeight: Layout.preferredWidth
            name: "illustration_loading"
        }

        Item {
            Layout.fillHeight: true
        }

        TvButton {
            objectName: "signUp"
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 16
            minWidth: 320
            title: "Зарегистрироваться"
            onClicked: root.cubit.signUpTapped()
        }
    }

    TvTextButton {
        objectName: "skip_onboarding"
        anchors.top: parent.top
        anchors.topMargin: 44
        anchors.right: parent.right
        anchors.rightMargin: 4
        horizontalPadding: 12
        title: "Сделать это позже"
        onTapped: root.cubit.skipOnBoarding()
    }
}
