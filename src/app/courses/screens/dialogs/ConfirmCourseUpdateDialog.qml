import QtQuick
import Tavrimo.Kit

// Answers whether to update the current course now.
MaterialDialog {
    id: root

    property AppRouter router

    title: "Обновление"
    message: "Появилось обновление для вашей специальности"
    image: WarningIcon {}
    actions: [
        DialogActionButton {
            objectName: "later"
            title: "Обновить позже"
            onTapped: root.router.back(false)
        },
        DialogActionButton {
            objectName: "update"
            title: "Обновить"
            onTapped: root.router.back(true)
        }
    ]
}
