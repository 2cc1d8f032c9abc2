pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tavrimo.Account
import Tavrimo.Kit

// The new password after a recovery code.
AccountPage {
    id: page

    required property ForgotPasswordUpdatePassCubit cubit

    loading: page.cubit.isLoading
    initialFocus: password.field

    TvText {
        Layout.fillWidth: true
        text: "Придумайте новый пароль"
        wrapMode: Text.Wrap
        textStyle: ThemeAccessor.newTextStyles.heading.heading5
    }

    AuthTextField {
        id: password
        objectName: "password"
        Layout.fillWidth: true
        label: "Новый пароль"
        hint: "Минимум 5 символов"
        obscured: true
        error: page.cubit.passwordError
        onEdited: text => page.cubit.onPasswordChanged(text)
        onSubmitted: text => {
            page.cubit.onPasswordSubmitted(text)
            page.cubit.onSubmitTap()
        }
    }

    Item {
        Layout.fillHeight: true
    }

    TvButton {
        objectName: "confirm"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: Math.min(330, parent.width)
        minWidth: 0
        title: "Подтвердить"
        enabled: page.cubit.submitEnabled
        onClicked: page.cubit.onSubmitTap()
    }
}
