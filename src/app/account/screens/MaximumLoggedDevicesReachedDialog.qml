import QtQuick
import Tavrimo.Kit

// The account is used on as many devices as it may be: reset them to sign in here?
MaterialDialog {
    id: root

    property AppRouter router
    property int maximumCount

    title: "Внимание"
    message: "Один аккаунт может использоваться не более чем на " + root.maximumCount
             + " устройствах.\nЧтобы выполнить вход, необходимо будет сбросить предыдущие устройства."
    image: TintedIcon {
        iconSource: "qrc:/assets/icons/warning.svg"
        color: "#FFF87A71"
    }
    actions: [
        DialogActionButton {
            objectName: "cancel"
            title: "Отмена"
            onTapped: root.router.back(false)
        },
        DialogActionButton {
            objectName: "reset"
            title: "Сбросить устройства"
            onTapped: root.router.back(true)
        }
    ]
}
