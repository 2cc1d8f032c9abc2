import QtQuick
import Tavrimo.Kit

// The last question before the account is removed.
MaterialDialog {
    id: root

    property AppRouter router

    title: "Удалить аккаунт"
    message: "Вы уверены, что хотите удалить свой аккаунт? Данное действие необратимо."
    actions: [
        DialogActionButton {
            objectName: "cancel"
            title: "Отмена"
            onTapped: root.router.back(false)
        },
        DialogActionButton {
            objectName: "remove"
            title: "Удалить"
            color: ThemeAccessor.colors.text.error
            onTapped: root.router.back(true)
        }
    ]
}
