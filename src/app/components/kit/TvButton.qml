import QtQuick
import QtQuick.Controls.Basic
import Tavrimo.Kit

// The filled or bordered pill button. Disabled through `enabled`. A new title is a new meaning: the
// button takes no click for a moment after it changed (see PressGuard).
AbstractButton {
    id: root

    property string title
    property bool bordered: false
    property real minWidth: 260
    property color color: ThemeAccessor.colors.primary
    property color textColor: bordered ? color : ThemeAccessor.colors.text.onPrimary
    property color disabledColor: ThemeAccessor.colors.background.disabled
    // An icon shown after the title.
    property url iconSource
    // The focus outline's colour: set it where the primary colour would not stand out (a blue page).
    property color focusColor: ThemeAccessor.colors.primary

    // The state layer: the content colour over a filled button, the button colour over a bordered one.
    readonly property color stateColor: bordered ? color : textColor
    readonly property real stateOpacity: !enabled ? 0 : pressed ? 80 / 255 : hovered ? 0.1 : 0
    readonly property bool hasKeyboard: ring.activeFocus

    // Moves the keyboard here, as Tab would.
    function takeKeyboard() {
        ring.forceActiveFocus(Qt.TabFocusReason)
    }

    text: title
    focusPolicy: Qt.NoFocus
    hoverEnabled: true
    implicitHeight: 44
    // From the title's natural width: the laid-out row shrinks with the button and would hold it small.
    implicitWidth: Math.max(minWidth, label.implicitWidth + (icon.visible ? row.spacing + icon.width : 0) + 32)
    leftPadding: 16
    rightPadding: 16

    background: Rectangle { /* made at once: the focus ring in it is reached by its id */ // qmllint disable deferred-property-id
        radius: root.height / 2
        color: root.bordered ? "transparent" : (root.enabled ? root.color : root.disabledColor)
        border.width: root.bordered ? 1 : 0
        border.color: root.color

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Qt.rgba(root.stateColor.r, root.stateColor.g, root.stateColor.b, root.stateOpacity)
        }

        FocusRing {
            id: ring
            radius: parent.radius
            color: root.focusColor
            enabled: root.enabled
            accessibleName: root.title
            onActivated: root.clicked()
        }
    }

    PressGuard {
        anchors.fill: parent
        z: 1
        meaning: root.title
    }

    contentItem: Item { /* made at once: the width is measured from it */ // qmllint disable deferred-property-id
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight

        Row {
            id: row
            anchors.centerIn: parent
            spacing: 8

            TvText {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, root.availableWidth - (icon.visible ? icon.width + row.spacing : 0))
                text: root.title
                textStyle: ThemeAccessor.textStyles.style10
                color: root.textColor
                maximumLineCount: 1
                elide: Text.ElideRight
            }

            TintedIcon {
                id: icon
                anchors.verticalCenter: parent.verticalCenter
                visible: String(root.iconSource) !== ""
                iconSource: root.iconSource
                color: root.textColor
            }
        }
    }
}
