import QtQuick
import Tavrimo

// The kit controls with long Russian labels under an app-bar header, for keyboard screenshots.
Window {
    id: window

    visible: true
    color: ThemeAccessor.colors.background.page

    Rectangle {
        id: header
        width: window.width
        height: 64
        color: ThemeAccessor.colors.appBar

        TvText {
            x: 24
            anchors.verticalCenter: parent.verticalCenter
            text: "Настройки"
            textStyle: ThemeAccessor.newTextStyles.nav.nav3
            color: "white"
        }

        BarIconButton {
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            iconSource: "qrc:/assets/icons/close.svg"
            accessibleName: "Закрыть"
        }
    }

    FadingScroll {
        objectName: "scroll"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: window.width
        fadeAtStart: true
        fadeColor: ThemeAccessor.colors.background.page

        Column {
            x: 16
            width: window.width - 32
            topPadding: 16
            bottomPadding: 24
            spacing: 12

            TvButton {
                objectName: "longButton"
                width: Math.min(parent.width, 320)
                minWidth: 0
                title: "Продолжить подготовку к аккредитационному экзамену по специальности"
            }
            TvButton { title: "Начать тест"; bordered: true; iconSource: "qrc:/assets/icons/check.svg" }
            TvTextButton {
                width: Math.min(parent.width, 240)
                title: "Показать подробную статистику по всем разделам курса"
            }

            CardTile {
                width: parent.width
                padding: 16
                tappable: true
                accessibleName: "Кардиология"
                TvText {
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: "Кардиология: первичная специализированная аккредитация, 120 из 400 вопросов"
                    textStyle: ThemeAccessor.newTextStyles.heading.heading5
                }
            }

            SliverProgressWidget {
                width: parent.width
                label: "Загрузка вопросов курса «Анестезиология-реаниматология»: 40 %"
                progress: 0.4
            }

            TableSection {
                x: -16
                width: parent.width + 32
                tappable: true
                rowNames: ["Уведомления", "Оформление", "Синхронизация прогресса"]
                rows: [
                    Component { TvText { leftPadding: 62; topPadding: 14; bottomPadding: 14; text: "Уведомления" } },
                    Component { TvText { leftPadding: 62; topPadding: 14; bottomPadding: 14; text: "Оформление" } },
                    Component { TvText { leftPadding: 62; topPadding: 14; bottomPadding: 14; text: "Синхронизация прогресса" } }
                ]
            }

            MaterialDialogCheckboxTile {
                width: parent.width
                label: "Показывать правильный ответ сразу после выбора варианта"
                value: true
            }
            MaterialDialogRadioTile {
                width: parent.width
                label: "Как в системе"
                iconSource: "qrc:/assets/icons/check.svg"
                value: 0
                groupValue: 0
            }
            TvSwitch { text: "Напоминания"; checked: true }
            CustomLoadingIndicator {}
        }
    }
}
