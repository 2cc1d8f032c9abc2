import QtQuick
import QtQuick.Layouts
import Tavrimo.Kit

// Explains the product's own study materials of a station.
RawMaterialDialog {
    id: root

    property AppRouter router

    title: "Подсказка"
    image: TintedIcon {
        objectName: "phoneIcon"
        iconSource: "qrc:/assets/icons/phone_outlined.svg"
        color: ThemeAccessor.colors.primary
    }
    content: TvText {
        objectName: "hintText"
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.StyledText
        text: "<b>Подготовка с Тавримо</b> - это учебные материалы, которые мы подготовили для вас на основе официальных документов ФМЗА."
        textStyle: ThemeAccessor.textStyles.style21
        color: ThemeAccessor.colors.text.primary
    }
    actions: [
        DialogActionButton {
            objectName: "understood"
            title: "Понятно"
            onTapped: root.router.back()
        }
    ]
}
