import QtQuick
import QtQuick.Layouts
import Tavrimo.Kit

// The time picker: hours and minutes on two wheels; "ОК" answers the chosen "HH:MM".
RawMaterialDialog {
    id: root

    property AppRouter router
    property int startHour: 0
    property int startMinute: 0

    function twoDigits(value) {
        return (value < 10 ? "0" : "") + value
    }

    // At most 320 wide.
    areaWidth: Math.min(Window.width, 410)
    title: "Установка уведомления"
    content: Item {
        Layout.fillWidth: true
        implicitHeight: wheels.implicitHeight

        RowLayout {
            id: wheels
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 24

            TimeWheel {
                id: hours
                objectName: "hours"
                model: 24
                start: root.startHour
            }

            TimeWheel {
                id: minutes
                objectName: "minutes"
                model: 60
                start: root.startMinute
            }
        }
    }
    actions: [
        DialogActionButton {
            objectName: "cancel"
            title: "Отмена"
            onTapped: root.router.back()
        },
        DialogActionButton {
            objectName: "confirm"
            title: "ОК"
            onTapped: root.router.back(root.twoDigits(hours.currentIndex) + ":" + root.twoDigits(minutes.currentIndex))
        }
    ]
}
