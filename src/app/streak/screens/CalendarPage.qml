pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tavrimo.Kit
import Tavrimo.Streak

// "/streak/calendar": one month as a card over the screen its route dims; completed days carry a
// fire, frozen days ice, and today's number is blue.
FocusScope {
    id: page

    required property CalendarCubit cubit

    implicitWidth: Math.min(Window.width - 52, 360)
    implicitHeight: Math.max(card.visible ? card.height : 0, errorCard.visible ? errorCard.height : 0, 80)

    EnclosingRoute {
        id: route
    }

    Spinner {
        anchors.centerIn: parent
        visible: page.cubit.kind === "loading"
    }

    Rectangle {
        id: errorCard
        objectName: "errorCard"
        anchors.centerIn: parent
        visible: page.cubit.kind === "error"
        width: parent.width
        height: errorColumn.implicitHeight + 32
        radius: 16
        color: ThemeAccessor.colors.background.card

        ColumnLayout {
            id: errorColumn
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 8

            TvText {
                objectName: "error"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: "Ошибка календаря: " + page.cubit.errorMessage
                textStyle: ThemeAccessor.textStyles.style9
                color: ThemeAccessor.colors.text.primary
            }

            DialogActionButton {
                Layout.alignment: Qt.AlignRight
                title: "Закрыть"
                onTapped: route.goBack()
            }
        }
    }

    Rectangle {
        id: card
        objectName: "card"
        anchors.centerIn: parent
        visible: page.cubit.kind === "loaded"
        width: parent.width
        height: cardColumn.implicitHeight + 32
        radius: 16
        color: ThemeAccessor.colors.background.card
        border.width: 1
        border.color: ThemeAccessor.colors.background.divider

        ColumnLayout {
            id: cardColumn
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 8

            RowLayout {
                Layout.fillWidth: true

                CalendarArrow {
                    objectName: "previous"
                    iconSource: "qrc:/assets/streak/chevron_left.svg"
                    accessibleName: "Предыдущий месяц"
                    shown: page.cubit.canMovePrevious
                    onTapped: page.cubit.goToPreviousMonth()
                }

                TvText {
                    objectName: "title"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: page.cubit.title
                    textStyle: ThemeAccessor.textStyles.style5
                    color: ThemeAccessor.colors.text.primary
                    elide: Text.ElideRight
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }

                CalendarArrow {
                    objectName: "next"
                    iconSource: "qrc:/assets/streak/chevron_right.svg"
                    accessibleName: "Следующий месяц"
                    shown: page.cubit.canMoveNext
                    onTapped: page.cubit.goToNextMonth()
                }
            }

            Grid {
                id: grid
                Layout.fillWidth: true
                columns: 7

                readonly property real cellSize: width / 7

                Repeater {
                    model: ["Пн", "Вт", "Ср", "Чт", "Пт", "Сб", "Вс"]

                    TvText {
                        required property string modelData
                        width: grid.cellSize
                        height: 28
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: modelData
                        textStyle: ThemeAccessor.textStyles.style12
                        color: "#8E8E93"
                    }
                }

                Repeater {
                    model: page.cubit.cells

                    CalendarDayCell {
                        required property var modelData
                        width: grid.cellSize
                        height: grid.cellSize
                        day: modelData.day
                        tone: modelData.tone
                        picture: modelData.picture
                    }
                }
            }

            DialogActionButton {
                objectName: "close"
                Layout.alignment: Qt.AlignRight
                title: "Закрыть"
                onTapped: route.goBack()
            }
        }
    }
}
