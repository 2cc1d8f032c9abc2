import QtQuick
import Tavrimo.Kit

// A text-only button; dims while pressed and greys out when disabled through `enabled`. It takes no click
// for a moment after its title changed (see PressGuard).
Item {
    id: root

    property string title
    property color color: ThemeAccessor.colors.text.link
    property color disabledColor: ThemeAccessor.colors.text.hint
    property var textStyle: ThemeAccessor.textStyles.style13
    property real horizontalPadding: 0
    // The focus outline's colour: set it where the primary colour would not stand out (a blue page).
    property color focusColor: ThemeAccessor.colors.primary
    readonly property bool pressed: tap.pressed
    // The least room on each side of the title inside the focus outline's box.
    readonly property real ringGap: 8

    signal tapped()

    // Moves the keyboard here, as Tab would.
    function takeKeyboard() {
        ring.forceActiveFocus(Qt.TabFocusReason)
    }

    implicitWidth: Math.max(48, label.implicitWidth + 2 * horizontalPadding)
    implicitHeight: 44

    TvText {
        id: label
        objectName: "buttonTitle"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - 2 * root.horizontalPadding)
        text: root.title
        textStyle: root.textStyle
        maximumLineCount: 1
        elide: Text.ElideRight
        color: !root.enabled ? root.disabledColor
             : root.pressed ? Qt.rgba(root.color.r, root.color.g, root.color.b, root.color.a * 0.5)
             : root.color
    }

    // Dragging past the threshold cancels the press without a tap.
    ClickHandler {
        id: tap
        enabled: root.enabled
        onTapped: root.tapped()
    }

    PressGuard {
        anchors.fill: parent
        meaning: root.title
    }

    // The outline keeps clear of the title however little padding the button has.
    Item {
        anchors.centerIn: parent
        width: Math.max(root.width, label.width + 2 * root.ringGap)
        height: root.height

        FocusRing {
            id: ring
            radius: 8
            color: root.focusColor
            enabled: root.enabled
            accessibleName: root.title
            onActivated: root.tapped()
        }
    }
}
