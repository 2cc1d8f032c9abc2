import QtQuick
import QtQuick.Layouts
import Tavrimo.Kit

// An icon, a label and a radio button; tapping the chosen row again clears the choice (undefined).
Item {
    id: root

    property string label
    property url iconSource
    property var value
    property var groupValue
    readonly property bool selected: value === groupValue

    signal changed(var value)

    // Up and Down choose the row above or below, as in a desktop radio group.
    function chooseNeighbour(forward) {
        const next = ring.nextItemInFocusChain(forward)
        const row = next ? next.parent as MaterialDialogRadioTile : null
        if (!row)
            return
        next.forceActiveFocus(Qt.TabFocusReason)
        row.changed(row.value)
    }

    implicitWidth: row.implicitWidth
    implicitHeight: Math.max(48, row.implicitHeight)

    RowLayout {
        id: row
        anchors.fill: parent
        spacing: 16

        TintedIcon {
            iconSource: root.iconSource
            color: ThemeAccessor.colors.text.primary
        }

        TvText {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: root.label
            textStyle: ThemeAccessor.textStyles.style9
        }

        Rectangle {
            implicitWidth: 20
            implicitHeight: 20
            Layout.margins: 14
            radius: 10
            color: "transparent"
            border.width: 2
            border.color: ThemeAccessor.colors.primary

            Rectangle {
                anchors.centerIn: parent
                width: 10
                height: 10
                radius: 5
                visible: root.selected
                color: ThemeAccessor.colors.primary
            }
        }
    }

    ClickHandler {
        onTapped: {
            // The keyboard goes with the mark, as Up and Down take it: no ring stays on another row.
            ring.forceActiveFocus(Qt.MouseFocusReason)
            root.changed(root.selected ? undefined : root.value)
        }
    }

    FocusRing {
        id: ring
        radius: 8
        accessibleName: root.label
        Accessible.role: Accessible.RadioButton
        Accessible.checkable: true
        Accessible.checked: root.selected
        onActivated: root.changed(root.selected ? undefined : root.value)
        Keys.onUpPressed: root.chooseNeighbour(false)
        Keys.onDownPressed: root.chooseNeighbour(true)
    }
}
