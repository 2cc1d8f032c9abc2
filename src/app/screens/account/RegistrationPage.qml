pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tavrimo

// "Регистрация": e-mail and password of a new account, the way to the login and the documents.
AccountPage {
    id: page

    required property RegistrationPageCubit cubit

    title: "Регистрация"
    loading: page.cubit.isLoading
    minimumBodyHeight: 560

    AccountAvatar {}

    AuthTextField {
        id: email
        objectName: "email"
        Layout.fillWidth: true
        label: "Ваш email"
        hint: "Введите ваш действующий почтовый адрес"
        error: page.cubit.emailError
        dropPattern: /[\s,]/g
        field.focus: true
        onEdited: text => page.cubit.onEmailChanged(text)
        onSubmitted: password.field.forceActiveFocus()
        onFieldLeft: text => page.cubit.onEmailSubmitted(text)
    }

    AuthTextField {
        id: password
        objectName: "password"
        Layout.fillWidth: true
        label: "Пароль"
        hint: "Минимум 5 символов"
        obscured: true
        error: page.cubit.passwordError
        onEdited: text => page.cubit.onPasswordChanged(text)
        onSubmitted: text => {
            page.cubit.onPasswordSubmitted(text)
            page.cubit.onRegisterButtonTap()
        }
        onFieldLeft: text => page.cubit.onPasswordSubmitted(text)
    }

    Flow {
        Layout.fillWidth: true
        spacing: 0

        TvText {
            height: 32
            verticalAlignment: Text.AlignVCenter
            text: "Нажмите "
        }
        AccountLink {
            objectName: "signIn"
            title: "войти"
            onTapped: page.cubit.onSignInOpen()
        }
        TvText {
            height: 32
            verticalAlignment: Text.AlignVCenter
            text: ", если у вас уже есть аккаунт."
        }
    }

    Item {
        Layout.fillHeight: true
    }

    TvButton {
        objectName: "register"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: Math.min(330, parent.width)
        minWidth: 0
        title: "Зарегистрироваться"
        enabled: page.cubit.buttonEnabled
        onClicked: page.cubit.onRegisterButtonTap()
    }

    Flow {
        Layout.fillWidth: true
        spacing: 0

        TvText {
            height: 24
            verticalAlignment: Text.AlignVCenter
            text: "Нажимая “Зарегистрироваться”, вы принимаете "
            textStyle: ThemeAccessor.textStyles.style21
            color: ThemeAccessor.colors.text.secondary
        }
        AccountLink {
            objectName: "termsOfUse"
            implicitHeight: 24
            title: "пользовательское соглашение"
            textStyle: ThemeAccessor.textStyles.style21
            onTapped: page.cubit.onTermsOfUseTap()
        }
        TvText {
            height: 24
            verticalAlignment: Text.AlignVCenter
            text: " и "
            textStyle: ThemeAccessor.textStyles.style21
            color: ThemeAccessor.colors.text.secondary
        }
        AccountLink {
            objectName: "privacyPolicy"
            implicitHeight: 24
            title: "политику конфиденциальности"
            textStyle: ThemeAccessor.textStyles.style21
            onTapped: page.cubit.onPrivacyPolicyTap()
        }
    }
}
