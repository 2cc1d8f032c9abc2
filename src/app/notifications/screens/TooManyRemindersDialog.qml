import QtQuick
import Tavrimo.Kit

// Five reminders are the most the server keeps.
MaterialDialog {
    id: root

    property AppRouter router

    title: "Превышен лимит напоминаний"
    message: "Удалите одно из существующих, чтобы добавить новое."
    actions: [
        DialogActionButton {
            objectName: "understood"
            title: "Понятно"
            onTapped: root.router.back()
        }
    ]
}
