import QtQuick
import Tavrimo.Kit

// The choice mark of an answer on the question still to answer: a radio button, or a check box when
// several answers may be chosen.
Item {
    id: root

    property bool multiSelect
    property bool chosen

    implicitWidth: 20
    implicitHeight: 20

    Rectangle {
        anchors.centerIn: parent
        width: 18
        height: 18
        radius: root.multiSelect ? 2 : 9
        color: root.multiSelect && root.chosen ? ThemeAccessor.colors.primary : "transparent"
        border.width: 2
        border.color: root.chosen ? ThemeAccessor.colors.primary : ThemeAccessor.colors.additional.grey

        Rectangle {
            anchors.centerIn: parent
            visible: !root.multiSelect && root.chosen
            width: 9
            height: 9
            radius: 4.5
            color: ThemeAccessor.colors.primary
        }

        TintedIcon {
            anchors.centerIn: parent
            visible: root.multiSelect && root.chosen
            width: 14
            height: 14
            iconSource: "qrc:/assets/icons/check.svg"
            color: ThemeAccessor.colors.background.card
        }
    }
}
