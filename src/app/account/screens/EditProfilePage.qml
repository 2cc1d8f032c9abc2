pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tavrimo.Account
import Tavrimo.Kit

// "Редактировать профиль": the account's login, a masked password and the account's removal.
AccountPage {
    id: page

    required property EditProfileCubit cubit

    title: "Редактировать профиль"
    loading: page.cubit.isRemoving

    component FieldRow: RowLayout {
        id: row
        property url icon
        property string caption
        property string value
        default property alias trailing: trailingHolder.data

        Layout.fillWidth: true
        spacing: 16

        TintedIcon {
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            iconSource: row.icon
            color: ThemeAccessor.colors.text.secondary
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            TvText {
                text: row.caption
                textStyle: ThemeAccessor.textStyles.style21
                color: ThemeAccessor.colors.text.hint
            }
            TvText {
                objectName: "value"
                Layout.fillWidth: true
                text: row.value
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
            }
        }

        Item {
            id: trailingHolder
            implicitWidth: childrenRect.width
            implicitHeight: childrenRect.height
        }
    }

    TvText {
        Layout.fillWidth: true
        text: "Ваши данные"
        textStyle: ThemeAccessor.newTextStyles.heading.heading5
    }

    FieldRow {
        objectName: "loginRow"
        icon: "qrc:/assets/icons/person_outline.svg"
        caption: "Логин"
        value: page.cubit.email
    }

    FieldRow {
        objectName: "passwordRow"
        icon: "qrc:/assets/icons/lock_open.svg"
        caption: "Пароль"
        value: "********"

        TvTextButton {
            objectName: "changePassword"
            title: "Изменить"
            enabled: false
        }
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 16
        spacing: 16

        TintedIcon {
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            iconSource: "qrc:/assets/profile/remove.svg"
            color: ThemeAccessor.colors.text.error
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            TvText {
                text: "Удаление аккаунта"
                color: ThemeAccessor.colors.text.error
            }
            TvText {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: "Данное действие повлечет за собой удаление всех данных и покупок."
                textStyle: ThemeAccessor.textStyles.style21
                color: ThemeAccessor.colors.text.secondary
            }
        }

        TvTextButton {
            objectName: "removeAccount"
            title: "Удалить"
            color: ThemeAccessor.colors.text.error
            onTapped: page.cubit.deleteAccount()
        }
    }

    TvText {
        objectName: "removalError"
        Layout.fillWidth: true
        visible: text !== ""
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: page.cubit.removalError
        color: ThemeAccessor.colors.text.error
    }

    Item {
        Layout.fillHeight: true
    }
}
