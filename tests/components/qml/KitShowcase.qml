import QtQuick
import QtQuick.Layouts
import Tavrimo

// Every kit component once, in a scrolling column.
FadingScroll {
    id: root

    property real topInset: 0
    property real sideInset: 16

    fadeAtStart: true
    fadeColor: ThemeAccessor.colors.background.page

    Column {
        width: root.width - 2 * root.sideInset
        x: root.sideInset
        topPadding: root.topInset + 16
        bottomPadding: 24
        spacing: 16

        Flow {
            width: parent.width
            spacing: 12
            TvButton { title: "Начать тест"; minWidth: 240 }
            TvButton { title: "Продолжить"; bordered: true; minWidth: 200; iconSource: "qrc:/assets/icons/check.svg" }
            TvButton { title: "Недоступно"; enabled: false; minWidth: 0 }
            TvTextButton { title: "Подробнее"; horizontalPadding: 8 }
            TvTextButton { title: "Отключено"; enabled: false }
            BarIconButton { iconSource: "qrc:/assets/icons/close.svg"; iconColor: ThemeAccessor.colors.text.primary }
            CustomLoadingIndicator {}
            TvSwitch { checked: true }
            TvSwitch { checked: false }
            TvSwitch { checked: true; enabled: false }
        }

        CardTile {
            width: parent.width
            padding: 16
            tappable: true
            TvText {
                width: parent.width
                wrapMode: Text.Wrap
                text: "Карточка: вопросы по кардиологии, 120 из 400"
                textStyle: ThemeAccessor.newTextStyles.heading.heading5
            }
        }

        ProgressWidget {
            width: parent.width
            label: "Загрузка курса: 40 %"
            progress: 0.4
        }

        TableSection {
            x: -16
            width: parent.width + 32
            tappable: true
            rows: [
                Component { TvText { leftPadding: 62; topPadding: 14; bottomPadding: 14; text: "Уведомления" } },
                Component { TvText { leftPadding: 62; topPadding: 14; bottomPadding: 14; text: "Оформление" } },
                Component { TvText { leftPadding: 62; topPadding: 14; bottomPadding: 14; text: "Синхронизация" } }
            ]
        }

        CollapsableSection {
            width: parent.width
            expanded: true
            TvText { text: "Раскрытый раздел с пояснением"; textStyle: ThemeAccessor.newTextStyles.body.body3 }
        }

        Rectangle {
            width: parent.width
            height: 160
            radius: 12
            color: ThemeAccessor.colors.background.dialog
            MaterialDialogCheckboxTile {
                x: 16; width: parent.width - 32
                label: "Показывать правильный ответ"
                value: true
            }
            MaterialDialogRadioTile {
                x: 16; y: 52; width: parent.width - 32
                label: "Тёмная"
                iconSource: "qrc:/assets/icons/check.svg"
                value: 0
                groupValue: 0
            }
            MaterialDialogRadioTile {
                x: 16; y: 104; width: parent.width - 32
                label: "Светлая"
                iconSource: "qrc:/assets/icons/close.svg"
                value: 1
                groupValue: 0
            }
        }

        LazyIndexedStack {
            width: parent.width
            height: 40
            index: 1
            pages: [
                Component { TvText { text: "Первая вкладка" } },
                Component { TvText { text: "Вторая вкладка (видна)" } }
            ]
        }

        Repeater {
            model: 8
            TvText {
                required property int index
                text: "Строка " + (index + 1) + " для прокрутки и затухания краёв"
                textStyle: ThemeAccessor.newTextStyles.body.body1
            }
        }
    }
}
