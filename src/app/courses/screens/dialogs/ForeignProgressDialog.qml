import QtQuick
import Tavrimo.Kit

// Asks what to do with progress on this device that belongs to another account.
MaterialDialog {
    id: root

    property AppRouter router

    title: "Прогресс другого аккаунта"
    message: "На этом устройстве сохранён прогресс, сделанный в другом аккаунте. Перенести его в ваш аккаунт или удалить с устройства?"
    image: WarningIcon {}
    actions: [
        DialogActionButton {
            objectName: "discard"
            title: "Удалить"
            onTapped: root.router.back("discard")
        },
        DialogActionButton {
            objectName: "upload"
            title: "Перенести"
            onTapped: root.router.back("upload")
        }
    ]
}
