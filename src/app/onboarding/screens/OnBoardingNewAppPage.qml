import QtQuick
import QtQuick.Layouts
import Tavrimo.Kit

// "Новый Тавримо!": the welcome page.
ColumnLayout {
    id: root

    property bool compact: false

    spacing: 16

    Item {
        Layout.preferredHeight: root.compact ? 60 : 120
    }

    OnBoardingTexts {
        Layout.fillWidth: true
        title: "Новый Тавримо!"
        text: "Подготовиться к аккредитации стало еще удобнее.\n\nДавайте расскажем, что мы для вас приготовили :)"
    }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Illustration {
            objectName: "newAppPicture"
            anchors.centerIn: parent
            width: root.compact ? 160 : 210
            height: width
            name: "illustration_hooray"
        }
    }
}
