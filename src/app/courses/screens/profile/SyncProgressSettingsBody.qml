import QtQuick
import QtQuick.Layouts
import Tavrimo.Courses
import Tavrimo.Kit

// The switch with its description at the top; the status and the sync button at the bottom.
ColumnLayout {
    id: root

    required property SyncProgressSettingsCubit cubit

    spacing: 0

    Item {
        Layout.preferredHeight: 12
    }

    CardTile {
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        implicitHeight: tile.implicitHeight + 32

        ColumnLayout {
            id: tile
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 8

            RowLayout {
                Layout.fillWidth: true
                spacing: 16

                TvText {
                    Layout.fillWidth: true
                    text: "Синхронизация"
                    wrapMode: Text.Wrap
                    textStyle: ThemeAccessor.newTextStyles.heading.heading5
                    color: ThemeAccessor.colors.text.primary
                }

                TvSwitch {
                    objectName: "syncSwitch"
                    text: "Синхронизация"
                    checked: root.cubit.syncEnabled
                    // The switch stays where the state puts it; a flip only asks for the change.
                    onToggled: {
                        const wanted = checked
                        checked = Qt.binding(() => root.cubit.syncEnabled)
                        root.cubit.onSwitchFlipped(wanted)
                    }
                }
            }

            TvText {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: "Синхронизация прогресса между устройствами сохраняет ваши результаты, избранное и позволяет продолжить работу с того же места на  любом устройстве."
                textStyle: ThemeAccessor.newTextStyles.body.body4
                color: ThemeAccessor.colors.text.secondary
            }
        }
    }

    Item {
        Layout.fillHeight: true
        Layout.minimumHeight: 24
    }

    Row {
        Layout.alignment: Qt.AlignHCenter
        Layout.maximumWidth: root.width - 32
        spacing: 8

        TvText {
            objectName: "syncStatus"
            width: Math.min(implicitWidth, root.width - 32 - (spinner.visible ? 26 : 0))
            anchors.verticalCenter: parent.verticalCenter
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            text: root.cubit.statusText
            textStyle: ThemeAccessor.newTextStyles.body.body3
            color: ThemeAccessor.colors.text.secondary
        }

        Spinner {
            id: spinner
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            visible: root.cubit.syncInProgress
        }
    }

    Item {
        Layout.preferredHeight: 12
    }

    TvButton {
        objectName: "syncNow"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: Math.min(290, root.width - 32)
        Layout.preferredHeight: 44
        Layout.bottomMargin: 10
        minWidth: 0
        title: "Синхронизировать сейчас"
        color: ThemeAccessor.colors.accent
        textColor: ThemeAccessor.colors.text.onPrimary
        enabled: root.cubit.canSyncNow
        onClicked: root.cubit.syncProgressNow()
    }
}
