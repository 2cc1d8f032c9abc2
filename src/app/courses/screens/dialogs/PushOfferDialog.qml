import QtQuick
import Tavrimo.Kit

// Answers whether to turn notifications on; the opener may give its own text.
MaterialDialog {
    id: root

    property AppRouter router
    property string text

    title: "Уведомления"
    message: text !== "" ? text
                         : "Включите уведомления, чтобы получать сообщения об обновлении специальности и важных изменениях в материалах."
    actions: [
        DialogActionButton {
            objectName: "later"
            title: "Позже"
            onTapped: root.router.back(false)
        },
        DialogActionButton {
            objectName: "enable"
            title: "Включить"
            onTapped: root.router.back(true)
        }
    ]
}
