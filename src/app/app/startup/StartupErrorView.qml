import QtQuick

// Shown instead of the launch view when the application could not start.
Rectangle {
    color: "#F3F5F9"

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 64, 480)
        spacing: 12

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 20
            font.weight: Font.DemiBold
            color: "#1B1D21"
            text: "Не удалось запустить приложение"
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 15
            color: "#5E6570"
            text: "Закройте приложение и откройте его снова. Если ошибка повторится, переустановите приложение."
        }
    }
}
