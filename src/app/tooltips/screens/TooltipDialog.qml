import QtQuick
import QtQuick.Layouts
import Tavrimo.Kit

// A one-time hint: "Понятно" closes it, "Убрать подсказки" also switches every later hint off.
RawMaterialDialog {
    id: root

    property AppRouter router
    // Rich text: paragraphs apart, an emphasised part semi-bold.
    property string text

    title: "Подсказка"
    // Return answers with the safe action, as in the other dialogs: switching every hint off is a choice made on purpose.
    Component.onCompleted: understood.takeKeyboard()
    image: TintedIcon {
        objectName: "tooltipIcon"
        iconSource: "qrc:/assets/icons/mobile_friendly.svg"
        color: ThemeAccessor.colors.primary
    }
    content: TvText {
        objectName: "tooltipText"
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.RichText
        text: root.text
        textStyle: ThemeAccessor.textStyles.style21
        color: ThemeAccessor.colors.text.primary
    }
    actions: [
        DialogActionButton {
            objectName: "skipTooltips"
            title: "Убрать подсказки"
            color: ThemeAccessor.colors.text.secondary
            onTapped: root.router.back("skipNextTooltips")
        },
        DialogActionButton {
            id: understood
            objectName: "understood"
            title: "Понятно"
            onTapped: root.router.back("hidden")
        }
    ]
}
