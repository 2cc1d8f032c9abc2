pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tavrimo.Kit
import Tavrimo.Notifications

// The heading with "Изменить", the reminders or the empty card, and the add or save button.
Item {
    id: root

    required property NotificationsCubit cubit

    readonly property bool empty: cubit.reminders.length === 0

    Spinner {
        objectName: "remindersLoading"
        anchors.centerIn: parent
        width: 36
        height: 36
        strokeWidth: 3
        visible: root.cubit.kind === "loading"
    }

    Flickable {
        id: scroll
        anchors.fill: parent
        visible: root.cubit.kind === "loaded"
        contentWidth: width
        contentHeight: column.implicitHeight + 32
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        // A reminder switched or deleted makes the rows anew or takes one away.
        ListKeyboardKeeper {
            view: scroll
            isRow: item => item instanceof ReminderRow
        }

        ColumnLayout {
            id: column
            x: 16
            y: 16
            width: scroll.width - 32
            spacing: 12

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                TvText {
                    objectName: "remindersHeading"
                    Layout.fillWidth: true
                    text: root.empty ? "Добавить напоминание" : "Ударный режим"
                    elide: Text.ElideRight
                    textStyle: ThemeAccessor.newTextStyles.heading.heading5
                    color: ThemeAccessor.colors.text.primary
                }

                // Its place stays when hidden, so the heading does not move.
                TvTextButton {
                    objectName: "editReminders"
                    title: "Изменить"
                    opacity: visibleToUser ? 1 : 0
                    enabled: visibleToUser
                    readonly property bool visibleToUser: !root.empty && !root.cubit.isEditMode
                    onTapped: root.cubit.toggleEditMode()
                }
            }

            CardTile {
                objectName: "noReminders"
                Layout.fillWidth: true
                visible: root.empty
                implicitHeight: emptyColumn.implicitHeight + 32

                Column {
                    id: emptyColumn
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 8

                    TvText {
                        width: parent.width
                        wrapMode: Text.Wrap
                        text: "У вас пока нет напоминаний"
                        textStyle: ThemeAccessor.newTextStyles.heading.heading6
                        color: ThemeAccessor.colors.text.primary
                    }

                    TvText {
                        width: parent.width
                        wrapMode: Text.Wrap
                        text: "Настройтесь на победу. Напоминания помогают успешнее закрывать серии и быть в ударе!"
                        textStyle: ThemeAccessor.newTextStyles.body.body4
                        color: ThemeAccessor.colors.text.secondary
                    }

                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: "👇"
                        textFormat: Text.PlainText
                        font.pixelSize: 40
                    }
                }
            }

            Repeater {
                model: root.cubit.reminders

                ReminderRow {
                    required property var modelData
                    required property int index
                    objectName: "reminder_" + index
                    Layout.fillWidth: true
                    time: modelData.time
                    enabledReminder: modelData.enabled
                    editMode: root.cubit.isEditMode
                    onEditRequested: root.cubit.rowTapped(index)
                    onSwitched: on => root.cubit.toggleReminder(index, on)
                    onDeleteRequested: root.cubit.deleteReminder(index)
                }
            }

            TvButton {
                objectName: "remindersButton"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 12
                Layout.preferredWidth: Math.min(260, column.width)
                Layout.preferredHeight: 44
                minWidth: 0
                textColor: "white"
                title: root.cubit.isEditMode ? "Сохранить" : "+ Добавить уведомление"
                onClicked: root.cubit.isEditMode ? root.cubit.saveReminders() : root.cubit.addTapped()
            }
        }
    }
}
