import QtQuick
import Tavrimo.Kit

// Answers whether to turn progress synchronisation on.
MaterialDialog {
    id: root

    property AppRouter router

    title: "Синхронизация прогресса"
    message: "Синхронизация сохраняет ваш прогресс и обновляет его между всеми устройствами.\nВы сможете продолжать обучение с того же места на любом устройстве."
    actions: [
        DialogActionButton {
            objectName: "later"
            title: "Позже"
            onTapped: root.router.back(false)
        },
        DialogActionButton {
            objectName: "enable"
            title: "Включить синхронизацию"
            onTapped: root.router.back(true)
        }
    ]
}
