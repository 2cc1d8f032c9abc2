import QtQuick
import Tavrimo.Kit

// After a streak exam with mistakes: true on "Исправить ошибки", false on "Закрыть".
MaterialDialog {
    id: root

    property AppRouter router

    imageWidth: 96
    imageHeight: 96
    image: Image {
        sourceSize.width: 192
        sourceSize.height: 192
        source: "qrc:/assets/streak/fire_count.svg"
    }
    actions: [
        DialogActionButton {
            objectName: "close"
            title: "Закрыть"
            color: ThemeAccessor.colors.text.secondary
            onTapped: root.router.back(false)
        },
        DialogActionButton {
            objectName: "fix"
            title: "Исправить ошибки"
            color: ThemeAccessor.colors.primary
            onTapped: root.router.back(true)
        }
    ]
}
