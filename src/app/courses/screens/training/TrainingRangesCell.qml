import QtQuick
import Tavrimo.Kit

// A block of the small layout: a 70-px circle with the first and last question number, a badge once
// the block is completed.
Item {
    id: root

    property int start
    property int end
    property bool isCompleted
    readonly property bool hasFocus: ring.activeFocus

    signal tapped()

    function takeFocus() {
        ring.forceActiveFocus(Qt.TabFocusReason)
    }

    implicitWidth: 70
    implicitHeight: 70

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: ThemeAccessor.colors.background.card
        border.width: 1
        border.color: root.isCompleted ? ThemeAccessor.colors.primary : ThemeAccessor.colors.background.divider

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            visible: tap.pressed
            color: Qt.rgba(ThemeAccessor.colors.text.primary.r, ThemeAccessor.colors.text.primary.g,
                           ThemeAccessor.colors.text.primary.b, 0.08)
        }

        Column {
            anchors.centerIn: parent

            Repeater {
                model: [String(root.start), "—", String(root.end)]

                TvText {
                    required property string modelData
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: modelData
                    textStyle: ThemeAccessor.newTextStyles.body.body4
                    font.pixelSize: 13
                }
            }
        }
    }

    Rectangle {
        objectName: "doneBadge"
        visible: root.isCompleted
        x: root.width + 4 - width
        y: -6
        width: 26
        height: 26
        radius: 13
        color: ThemeAccessor.colors.primary

        TintedIcon {
            anchors.centerIn: parent
            width: 20
            height: 20
            iconSource: "qrc:/assets/icons/check.svg"
            color: ThemeAccessor.colors.text.onPrimary
        }
    }

    ClickHandler {
        id: tap
        onTapped: root.tapped()
    }

    FocusRing {
        id: ring
        radius: root.width / 2
        accessibleName: "Блок " + root.start + " — " + root.end + (root.isCompleted ? ", пройден" : "")
        onActivated: root.tapped()
    }
}
