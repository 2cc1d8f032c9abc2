pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tavrimo.Account
import Tavrimo.Kit

// "Войти": e-mail and password, the password recovery and the sign-in button.
AccountPage {
    id: page

    required property LoginCubit cubit

    title: "Войти"
    loading: page.cubit.isLoading
    initialFocus: email.field

    AccountAvatar {}

    // Why the login opened by itself: the account was just created, its login did not work.
    TvText {
        objectName: "notice"
        visible: text !== ""
        Layout.fillWidth: true
        text: page.cubit.notice
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        textStyle: ThemeAccessor.textStyles.style21
        color: ThemeAccessor.colors.text.error
    }

    AuthTextField {
        id: email
        objectName: "email"
        Layout.fillWidth: true
        text: page.cubit.initialEmail
        label: "Логин"
        hint: "Почтовый адрес при регистрации"
        error: page.cubit.emailError
        dropPattern: /[\s,]/g
        onEdited: text => page.cubit.onEmailChanged(text)
        onSubmitted: password.field.forceActiveFocus()
        onFieldLeft: text => page.cubit.onEmailSubmitted(text)
    }

    AuthTextField {
        id: password
        objectName: "password"
        Layout.fillWidth: true
        label: "Пароль"
        obscured: true
        error: page.cubit.passwordError
        onEdited: text => page.cubit.onPasswordChanged(text)
        // Enter signs in once the form allows it.
        onSubmitted: text => {
            page.cubit.onPasswordSubmitted(text)
            page.cubit.onLoginButtonTap()
        }
        onFieldLeft: text => page.cubit.onPasswordSubmitted(text)
    }

    TextLink {
        objectName: "forgotPassword"
        Layout.alignment: Qt.AlignLeft
        title: "Забыли пароль?"
        onTapped: page.cubit.onForgotPasswordTap()
    }

    Item {
        Layout.fillHeight: true
    }

    TvButton {
        objectName: "login"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: Math.min(330, parent.width)
        minWidth: 0
        title: "Войти"
        enabled: page.cubit.buttonEnabled
        onClicked: page.cubit.onLoginButtonTap()
    }
}
