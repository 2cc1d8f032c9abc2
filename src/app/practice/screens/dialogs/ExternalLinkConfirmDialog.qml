import QtQuick
import Tavrimo.Kit

// Asks before a link leaves the application: closes with true to go on, false to stay.
MaterialDialog {
    id: root

    property AppRouter router

    title: "Переход на внешний ресурс"
    message: "Сейчас вы покинете приложение. Ссылка откроется во внешнем браузере или приложении."
    actions: [
        DialogActionButton {
            objectName: "cancel"
            title: "Отмена"
            color: ThemeAccessor.colors.text.secondary
            onTapped: root.router.back(false)
        },
        DialogActionButton {
            objectName: "confirm"
            title: "Продолжить"
            color: ThemeAccessor.colors.primary
            onTapped: root.router.back(true)
        }
    ]
}
