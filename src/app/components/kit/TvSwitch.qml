import QtQuick
import QtQuick.Controls.Basic
import Tavrimo.Kit

// The switch in the theme's switch colours: accent track and white thumb with a check mark when on.
Switch {
    id: root

    readonly property color trackColor: !enabled ? withAlpha(ThemeAccessor.colors.background.divider, 0.5)
                                        : checked ? ThemeAccessor.colors.accent
                                        : ThemeAccessor.colors.background.card
    readonly property color thumbColor: !enabled ? withAlpha(ThemeAccessor.colors.additional.beige, 0.38)
                                        : checked ? ThemeAccessor.colors.text.onPrimary
                                        : ThemeAccessor.colors.additional.beige

    function withAlpha(color, alpha) {
        return Qt.rgba(color.r, color.g, color.b, color.a * alpha)
    }

    focusPolicy: Qt.NoFocus
    implicitWidth: indicator.implicitWidth
    implicitHeight: indicator.implicitHeight
    padding: 0
    spacing: 0

    indicator: Rectangle {
        implicitWidth: 52
        implicitHeight: 32
        radius: height / 2
        color: root.trackColor
        border.width: root.checked ? 0 : 2
        border.color: ThemeAccessor.colors.additional.beige

        FocusRing {
            radius: parent.radius
            enabled: root.enabled
            accessibleName: root.text
            Accessible.role: Accessible.CheckBox
            Accessible.checkable: true
            Accessible.checked: root.checked
            onActivated: {
                root.toggle()
                root.toggled()
            }
        }

        Rectangle {
            readonly property real size: root.checked || root.pressed ? 24 : 16
            width: size
            height: size
            radius: size / 2
            x: root.checked ? parent.width - 4 - size : (parent.height - size) / 2
            anchors.verticalCenter: parent.verticalCenter
            color: root.thumbColor

            Behavior on x { NumberAnimation { duration: 150 } }

            TintedIcon {
                anchors.centerIn: parent
                width: 16
                height: 16
                visible: root.checked
                iconSource: "qrc:/assets/icons/check.svg"
                color: ThemeAccessor.colors.accent
            }
        }
    }

    contentItem: null
}
