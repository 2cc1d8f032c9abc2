import QtQuick
import Tavrimo.Kit

// The schedule did not reach the server; the page is already gone, so the edits are lost.
MaterialDialog {
    id: root

    property AppRouter router

    title: "Нет интернета"
    message: "Не удалось сохранить изменения уведомлений. Проверьте подключение и попробуйте снова."
    image: TintedIcon {
        iconSource: "qrc:/assets/icons/no_internet.svg"
        color: ThemeAccessor.colors.text.primary
    }
    actions: [
        DialogActionButton {
            objectName: "understood"
            title: "Понятно"
            onTapped: root.router.back()
        }
    ]
}
