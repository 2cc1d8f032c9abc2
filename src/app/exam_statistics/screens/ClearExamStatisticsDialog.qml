import QtQuick
import Tavrimo.Kit

// Asks whether to clear the course's exam history for good.
MaterialDialog {
    id: root

    property AppRouter router

    title: "Удалить статистику"
    message: "Вы уверены, что хотите удалить статистику экзаменов? Данное действие необратимо"
    actions: [
        DialogActionButton {
            objectName: "cancel"
            title: "Отмена"
            onTapped: root.router.back(false)
        },
        DialogActionButton {
            objectName: "confirm"
            title: "Удалить"
            color: ThemeAccessor.colors.text.error
            onTapped: root.router.back(true)
        }
    ]
}
