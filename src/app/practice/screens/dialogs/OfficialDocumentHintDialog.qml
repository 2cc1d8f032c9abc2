import QtQuick
import QtQuick.Layouts
import Tavrimo.Kit

// Explains the badge of the official documents.
RawMaterialDialog {
    id: root

    property AppRouter router

    title: "Подсказка"
    imageWidth: 29
    imageHeight: 40
    image: Image {
        objectName: "stationBadge"
        source: ThemeAccessor.isDark ? "qrc:/assets/practice/station_badge_dark.svg"
                                     : "qrc:/assets/practice/station_badge_light.svg"
        sourceSize.width: 29
        sourceSize.height: 40
        fillMode: Image.PreserveAspectFit
    }
    content: TvText {
        objectName: "hintText"
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        text: "Здесь представлен официальный документ ФМЗА."
        textStyle: ThemeAccessor.textStyles.style21
        color: ThemeAccessor.colors.text.primary
    }
    actions: [
        DialogActionButton {
            objectName: "understood"
            title: "Понятно"
            color: ThemeAccessor.colors.primary
            onTapped: root.router.back()
        }
    ]
}
