import QtQuick
import Tavrimo.Kit

// One destination of the large-layout sidebar.
Item {
    id: root

    property url iconSource
    property string label
    property bool selected: false

    signal tapped()
    // Up (-1) or down (1) was pressed while the item had the focus.
    signal stepped(int delta)

    function takeFocus() {
        ring.forceActiveFocus(Qt.TabFocusReason)
    }

    implicitWidth: 196
    implicitHeight: 56 + 12

    Rectangle {
        anchors.centerIn: parent
        width: 196
        height: 56
        radius: 28
        // Changes with the tab at once: a fade would draw the whole window again for each of its frames.
        color: root.selected ? ThemeAccessor.colors.text.link : "transparent"

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            visible: tap.pressed || hover.hovered
            color: ThemeAccessor.colors.text.onPrimary.alpha(tap.pressed ? 0.16 : 0.08)
        }

        Row {
            id: row
            anchors.verticalCenter: parent.verticalCenter
            x: 14
            spacing: 16

            TintedIcon {
                id: icon
                anchors.verticalCenter: parent.verticalCenter
                iconSource: root.iconSource
                color: ThemeAccessor.colors.text.onPrimary
            }

            TvText {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, 196 - 2 * row.x - icon.width - row.spacing)
                maximumLineCount: 1
                elide: Text.ElideRight
                text: root.label
                textStyle: ThemeAccessor.newTextStyles.nav.nav1
                color: ThemeAccessor.colors.text.onPrimary
            }
        }

        ClickHandler {
            id: tap
            onTapped: root.tapped()
        }

        FocusRing {
            id: ring
            radius: 28
            color: ThemeAccessor.colors.text.onPrimary
            accessibleName: root.label
            Accessible.checkable: true
            Accessible.checked: root.selected
            onActivated: root.tapped()
            Keys.onUpPressed: root.stepped(-1)
            Keys.onDownPressed: root.stepped(1)
        }

        HoverHandler {
            id: hover
        }
    }
}
