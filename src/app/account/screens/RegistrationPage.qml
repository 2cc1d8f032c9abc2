pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tavrimo.Account
import Tavrimo.Kit

// "Регистрация": e-mail and password of a new account, the way to the login and the documents.
AccountPage {
    id: page

    required property RegistrationPageCubit cubit

    title: "Регистрация"
    loading: page.cubit.isLoading
    initialFocus: email.field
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

    LinkedSentence {
        Layout.fillWidth: true
        centred: true
        parts: [{ text: "Нажмите " }, { text: "войти", link: "signIn" },
                { text: ", если у вас уже есть аккаунт." }]
        onLinkActivated: page.cubit.onSignInOpen()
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

    LinkedSentence {
        Layout.fillWidth: true
        textStyle: ThemeAccessor.textStyles.style21
        color: ThemeAccessor.colors.text.secondary
        parts: [{ text: "Нажимая “Зарегистрироваться”, вы принимаете " },
                { text: "пользовательское соглашение", link: "termsOfUse" }, { text: " и " },
                { text: "политику конфиденциальности", link: "privacyPolicy" }]
        onLinkActivated: link => link === "termsOfUse" ? page.cubit.onTermsOfUseTap() : page.cubit.onPrivacyPolicyTap()
    }
}
