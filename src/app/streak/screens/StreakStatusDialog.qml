import QtQuick
import Tavrimo.Kit

// A status message of the server: true on "Начать решать", false on "Отмена".
MaterialDialog {
    id: root

    property AppRouter router
    property string picture

    imageWidth: 96
    imageHeight: 96
    image: Image {
        sourceSize.width: 192
        sourceSize.height: 192
        source: root.picture
    }
    actions: [
        DialogActionButton {
            objectName: "cancel"
            title: "Отмена"
            color: ThemeAccessor.colors.text.secondary
            onTapped: root.router.back(false)
        },
        DialogActionButton {
            objectName: "start"
            title: "Начать решать"
            color: ThemeAccessor.colors.primary
            onTapped: root.router.back(true)
        }
    ]
}
