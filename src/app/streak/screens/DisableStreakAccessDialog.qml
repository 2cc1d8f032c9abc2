import QtQuick
import Tavrimo.Kit

// A saved streak day must reach the server before the next exam, and there is no connection.
MaterialDialog {
    id: root

    property AppRouter router

    title: "Нет соединения с интернетом"
    imageWidth: 150
    imageHeight: 150
    image: Illustration {
        name: "illustration_oops"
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
