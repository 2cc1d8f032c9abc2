import QtQuick
import QtQuick.Layouts
import Tavrimo.Kit

// A labelled check box row; a tap anywhere on it flips the value.
Item {
    id: root

    property string label
    property bool value: false

    signal changed(bool value)

    implicitWidth: row.implicitWidth
    implicitHeight: Math.max(48, row.implicitHeight)

    RowLayout {
        id: row
        anchors.fill: parent
        spacing: 8

        TvText {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: root.label
            textStyle: ThemeAccessor.textStyles.style9
        }

        Rectangle {
            implicitWidth: 18
            implicitHeight: 18
            Layout.margins: 15
            radius: 2
            color: root.value ? ThemeAccessor.colors.primary : "transparent"
            border.width: 2
            border.color: ThemeAccessor.colors.primary

            TintedIcon {
                anchors.fill: parent
                anchors.margins: 1
                visible: root.value
                iconSource: "qrc:/assets/icons/check.svg"
                color: ThemeAccessor.colors.text.onPrimary
            }
        }
    }

    ClickHandler {
        onTapped: root.changed(!root.value)
    }

    FocusRing {
        radius: 8
        accessibleName: root.label
        Accessible.role: Accessible.CheckBox
        Accessible.checkable: true
        Accessible.checked: root.value
        onActivated: root.changed(!root.value)
    }
}
