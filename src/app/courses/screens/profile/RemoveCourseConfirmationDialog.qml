import QtQuick
import Tavrimo.Kit

// Answers whether to remove the specialty from the device.
MaterialDialog {
    id: root

    property AppRouter router

    title: "Удалить специальность"
    message: "Вы уверены, что хотите удалить специальность из загруженных?"
    actions: [
        DialogActionButton {
            objectName: "cancel"
            title: "Отмена"
            onTapped: root.router.back(false)
        },
        DialogActionButton {
            objectName: "remove"
            title: "Удалить"
            onTapped: root.router.back(true)
        }
    ]
}
