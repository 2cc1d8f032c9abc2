import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavrimo.Kit

// The frame of the quiz's bottom sheets: rounded top corners, a drag handle, scrolling content
// and the "Решать" button at the bottom.
FocusScope {
    id: root

    property alias content: body.data
    property bool canConfirm: false

    signal confirmed()

    // Moves the keyboard to "Решать", as Tab would.
    function takeConfirmKeyboard() {
        confirm.takeKeyboard()
    }

    function confirmIfAble() {
        if (canConfirm)
            confirmed()
    }

    // Takes the keyboard from its route, so a control that starts focused has it when the sheet opens.
    focus: true

    // The content keeps 4 px inside the scrolling area, where focus rings are drawn.
    implicitHeight: 20 + body.implicitHeight + 8 + 12 + confirm.implicitHeight + 24

    Rectangle {
        anchors.fill: parent
        anchors.bottomMargin: -radius
        radius: 16
        color: ThemeAccessor.colors.background.dialog
    }

    // DragHandle: the short rounded bar at the top.
    Rectangle {
        objectName: "dragHandle"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        width: 32
        height: 4
        radius: 2
        color: ThemeAccessor.colors.text.hint
    }

    Flickable {
        id: scroll
        x: 20
        y: 20
        width: parent.width - 40
        height: parent.height - y - 12 - confirm.height - 24
        contentWidth: width
        contentHeight: body.implicitHeight + 8
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollIndicator.vertical: ScrollIndicator {}

        ColumnLayout {
            id: body
            x: 4
            y: 4
            width: scroll.width - 8
            spacing: 16
        }
    }

    TvButton {
        id: confirm
        objectName: "confirm"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        width: Math.min(implicitWidth, parent.width - 48)
        title: "Решать"
        enabled: root.canConfirm
        onClicked: root.confirmIfAble()
    }
}
