import QtQuick
import Tavrimo.Kit

// Some finished exams are still waiting to reach the server.
MaterialDialog {
    id: root

    property AppRouter router

    title: "Ошибка сети"
    message: "Часть результатов пока не отображается. Мы добавим их в статистику автоматически после подключения к интернету."
    actions: [
        DialogActionButton {
            objectName: "understood"
            title: "Понятно"
            onTapped: root.router.back()
        }
    ]
}
