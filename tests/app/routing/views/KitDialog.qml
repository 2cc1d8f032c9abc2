import QtQuick
import Tavrimo

// A kit dialog whose message is far too long for a small window.
MaterialDialog {
    property color color
    property AppRouter router

    title: "Удалить прогресс по курсу?"
    message: "Ответы, ошибки и избранные вопросы будут удалены без возможности восстановления. ".repeat(30)
    actions: [
        DialogActionButton { objectName: "cancel"; title: "Отмена" },
        DialogActionButton { objectName: "confirm"; title: "Удалить" }
    ]
}
