import QtQuick
import Tavrimo.Kit

// Tells that an installed course's stored content is damaged; answers "download" or "remove".
MaterialDialog {
    id: root

    property AppRouter router
    property string courseName

    title: "Специальность повреждена"
    message: "Данные специальности «" + root.courseName + "» на этом компьютере повреждены, открыть её не получится. Загрузите специальность заново: ваш прогресс сохранится."
    image: WarningIcon {}
    actions: [
        DialogActionButton {
            objectName: "remove"
            title: "Удалить"
            onTapped: root.router.back("remove")
        },
        DialogActionButton {
            objectName: "download"
            title: "Загрузить заново"
            onTapped: root.router.back("download")
        }
    ]
}
