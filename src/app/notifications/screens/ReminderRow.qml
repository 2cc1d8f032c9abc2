import QtQuick
import QtQuick.Layouts
import Tavrimo.Kit

// One reminder: the clock and its time; a switch, or in edit mode the delete button. Outside edit
// mode a tap edits the time.
CardTile {
    id: root

    property string time
    property bool enabledReminder
    property bool editMode

    signal editRequested()
    signal switched(bool on)
    signal deleteRequested()

    tappable: !editMode
    accessibleName: "Изменить время " + time
    implicitHeight: 56
    onTapped: root.editRequested()

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 8
        spacing: 12

        TintedIcon {
            objectName: "reminderClock"
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            iconSource: "qrc:/assets/icons/clock.svg"
            color: ThemeAccessor.colors.primary
        }

        TvText {
            objectName: "reminderTime"
            Layout.fillWidth: true
            text: root.time
            textStyle: ThemeAccessor.newTextStyles.heading.heading5
            color: ThemeAccessor.colors.text.primary
        }

        TvSwitch {
            objectName: "reminderSwitch"
            visible: !root.editMode
            text: "Напоминание " + root.time
            checked: root.enabledReminder
            onToggled: {
                const wanted = checked
                checked = Qt.binding(() => root.enabledReminder)
                root.switched(wanted)
            }
        }

        BarIconButton {
            objectName: "deleteReminder"
            visible: root.editMode
            Layout.preferredWidth: 44
            Layout.preferredHeight: 44
            iconSource: "qrc:/assets/profile/remove.svg"
            iconColor: ThemeAccessor.colors.text.error
            accessibleName: "Удалить " + root.time
            onClicked: root.deleteRequested()
        }
    }
}
