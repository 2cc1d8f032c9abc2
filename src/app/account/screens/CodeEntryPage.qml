pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tavrimo.Account
import Tavrimo.Kit

// The screens that take a mailed six-digit code: e-mail verification, password recovery and the
// devices reset. The field shows the holder's code whenever the holder moves on.
AccountPage {
    id: page

    required property CodeEntryCubit cubit
    property string heading
    // With the address: "На почтовый адрес <e-mail> было выслано письмо…"; without: a general line.
    property bool namesAddress: true

    loading: page.cubit.isLoading
    initialFocus: code.field

    Connections {
        target: page.cubit
        function onStateChanged() {
            if (code.text !== page.cubit.code)
                code.text = page.cubit.code
        }
    }

    TvText {
        objectName: "heading"
        Layout.fillWidth: true
        text: page.heading
        wrapMode: Text.Wrap
        textStyle: ThemeAccessor.newTextStyles.heading.heading5
    }

    TvText {
        objectName: "codeIntro"
        Layout.fillWidth: true
        // A long address breaks where it must rather than run past the column.
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        // The address stands out; what the user typed is escaped, never read as markup.
        textFormat: Text.StyledText
        text: page.namesAddress
              ? "На почтовый адрес <b>" + RichTextFormatter.escaped(page.cubit.email) + "</b> было выслано письмо с кодом подтверждения.<br>Пожалуйста введите его в поле ниже."
              : "На указанный почтовый адрес было выслано письмо с кодом подтверждения.<br>Пожалуйста введите его в поле ниже."
    }

    TvText {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: "Обязательно проверьте папку СПАМ, если письмо не приходит"
        textStyle: ThemeAccessor.textStyles.style21
        color: ThemeAccessor.colors.text.secondary
    }

    AuthTextField {
        id: code
        objectName: "code"
        Layout.fillWidth: true
        label: "Проверочный код"
        hint: "Код должен состоять из 6 цифр"
        error: page.cubit.codeError
        digitsOnly: true
        maximumLength: 6
        onEdited: text => page.cubit.onCodeChanged(text)
        onSubmitted: text => {
            page.cubit.onCodeSubmit(text)
            page.cubit.onSubmitTap()
        }
    }

    Item {
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: page.cubit.resendWaiting ? wait.implicitWidth : resend.implicitWidth
        implicitHeight: 32
        visible: page.cubit.offersResend

        TvText {
            id: wait
            objectName: "resendWait"
            anchors.centerIn: parent
            visible: page.cubit.resendWaiting
            text: page.cubit.resendWaitText
            color: ThemeAccessor.colors.text.hint
        }

        TextLink {
            id: resend
            objectName: "resend"
            anchors.centerIn: parent
            visible: !page.cubit.resendWaiting
            enabled: page.cubit.canResend
            title: "Выслать код повторно"
            onTapped: page.cubit.onCodeResendTap()
        }
    }

    Item {
        Layout.fillHeight: true
    }

    TvButton {
        objectName: "send"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: Math.min(330, parent.width)
        minWidth: 0
        title: "Отправить"
        enabled: page.cubit.sendEnabled
        onClicked: page.cubit.onSubmitTap()
    }
}
