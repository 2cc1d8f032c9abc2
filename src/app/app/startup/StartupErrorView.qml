import QtQuick
import Tavrimo.Kit

// Shown instead of the launch view when the application could not start.
Rectangle {
    id: root

    property string title: "Не удалось запустить приложение"
    property string message: ""
    property string folder: ""
    property string details: ""

    color: ThemeAccessor.colors.startupError.background

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 64, 560)
        spacing: 12

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 20
            font.weight: Font.DemiBold
            color: ThemeAccessor.colors.startupError.title
            textFormat: Text.PlainText
            text: root.title
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 15
            color: ThemeAccessor.colors.startupError.message
            textFormat: Text.PlainText
            text: root.message
        }
        TextEdit {
            objectName: "folder"
            visible: root.folder !== ""
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            readOnly: true
            selectByMouse: true
            textFormat: TextEdit.PlainText
            font.pixelSize: 14
            color: ThemeAccessor.colors.startupError.folder
            text: "Папка данных: " + root.folder
        }
        TextEdit {
            objectName: "details"
            visible: root.details !== ""
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            readOnly: true
            selectByMouse: true
            textFormat: TextEdit.PlainText
            font.pixelSize: 12
            color: ThemeAccessor.colors.startupError.details
            text: "Подробности: " + root.details
        }
    }
}
