import QtQuick
import QtQuick.Layouts
import Tavrimo.Kit

// A check box followed by a title and a grey subtitle; a tap anywhere on the row flips it.
// Disabled, it does not react and its title is grey too.
Item {
    id: root

    property string title
    property string subtitle
    property bool value: false

    signal changed(bool value)

    implicitWidth: row.implicitWidth
    implicitHeight: Math.max(48, row.implicitHeight + 8)

    RowLayout {
        id: row
        anchors.fill: parent
        spacing: 12

        Rectangle {
            implicitWidth: 18
            implicitHeight: 18
            Layout.leftMargin: 3
            radius: 2
            readonly property color tone: root.enabled ? ThemeAccessor.colors.primary : ThemeAccessor.colors.text.hint
            color: root.value ? tone : "transparent"
            border.width: 2
            border.color: tone

            TintedIcon {
                anchors.fill: parent
                anchors.margins: 1
                visible: root.value
                iconSource: "qrc:/assets/icons/check.svg"
                color: ThemeAccessor.colors.text.onPrimary
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            TvText {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: root.title
                textStyle: ThemeAccessor.textStyles.style9
                color: root.enabled ? ThemeAccessor.colors.text.primary : ThemeAccessor.colors.text.hint
            }

            TvText {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: root.subtitle
                textStyle: ThemeAccessor.textStyles.style21
                color: ThemeAccessor.colors.text.hint
            }
        }
    }

    ClickHandler {
        enabled: root.enabled
        onTapped: root.changed(!root.value)
    }

    FocusRing {
        radius: 8
        accessibleName: root.title
        Accessible.role: Accessible.CheckBox
        Accessible.checkable: true
        Accessible.checked: root.value
        onActivated: root.changed(!root.value)
    }
}
