import QtQuick
import Tavrimo.Kit

// Answers whether to log out although some progress has not reached the server.
MaterialDialog {
    id: root

    property AppRouter router

    title: "Выход из аккаунта"
    message: "Часть прогресса не удалось отправить на сервер. Если выйти сейчас, эти изменения будут потеряны."
    image: WarningIcon {}
    actions: [
        DialogActionButton {
            objectName: "stay"
            title: "Остаться"
            onTapped: root.router.back(false)
        },
        DialogActionButton {
            objectName: "discard"
            title: "Выйти и удалить"
            onTapped: root.router.back(true)
        }
    ]
}
