import QtQuick
import Tavrimo.Kit

// Answers whether to leave an exam that has answers: they are not kept.
MaterialDialog {
    id: root

    property AppRouter router

    title: "Выйти из задачи?"
    message: "Ответы этой попытки не сохранятся."
    actions: [
        DialogActionButton {
            objectName: "stay"
            title: "Остаться"
            onTapped: root.router.back(false)
        },
        DialogActionButton {
            objectName: "leave"
            title: "Выйти"
            onTapped: root.router.back(true)
        }
    ]
}
