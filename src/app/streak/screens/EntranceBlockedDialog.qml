import QtQuick
import Tavrimo.Kit

// The streak page cannot open: no streak of today is cached and there is no connection.
MaterialDialog {
    id: root

    property AppRouter router

    title: "Нет интернета"
    message: "Чтобы показать данные, нужно подключение к интернету. Проверьте, пожалуйста, вашу сеть."
    imageWidth: 96
    imageHeight: 96
    image: Image {
        sourceSize.width: 192
        sourceSize.height: 192
        source: "qrc:/assets/streak/no_internet.svg"
    }
    actions: [
        DialogActionButton {
            objectName: "understood"
            title: "Понятно"
            color: ThemeAccessor.colors.primary
            onTapped: root.router.back()
        }
    ]
}
