import QtQuick
import Tavrimo.Kit

// This version can no longer read the catalogue; nothing closes the dialog.
MaterialDialog {
    title: "Обновление"
    message: "Необходимо скачать новую версию приложения. К сожалению, дальнейшая работа в приложении без этого невозможна."
    image: WarningIcon {}
}
