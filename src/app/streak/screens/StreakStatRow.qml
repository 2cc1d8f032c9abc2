import QtQuick
import QtQuick.Layouts
import Tavrimo.Kit

// One line of the statistics card: picture, name and number.
RowLayout {
    id: root

    property string picture
    property string title
    property int value

    implicitHeight: 52
    spacing: 12

    Image {
        Layout.preferredWidth: 32
        Layout.preferredHeight: 32
        sourceSize.width: 64
        sourceSize.height: 64
        source: root.picture
    }

    TvText {
        Layout.fillWidth: true
        text: root.title
        textStyle: ThemeAccessor.textStyles.style9
        color: ThemeAccessor.colors.text.primary
        elide: Text.ElideRight
    }

    TvText {
        objectName: "value"
        text: String(root.value)
        textStyle: ThemeAccessor.textStyles.style10
        color: ThemeAccessor.colors.text.primary
    }
}
