import QtQuick
import Tavrimo.Kit

// A station of the practice tab: its numbered title and a check mark, in the accent colour once it is done.
CardTile {
    id: root

    property string title
    property bool isDone

    tappable: true
    accessibleName: title + (isDone ? ", пройдена" : "")
    implicitHeight: Math.max(52, label.implicitHeight + 24)

    TvText {
        id: label
        objectName: "stationTitle"
        x: 16
        width: root.width - x - 54
        anchors.verticalCenter: parent.verticalCenter
        text: root.title
        textStyle: ThemeAccessor.textStyles.style13
        color: ThemeAccessor.colors.text.primary
        wrapMode: Text.Wrap
    }

    TintedIcon {
        objectName: root.isDone ? "doneMark" : "notDoneMark"
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 30
        height: 30
        iconSource: "qrc:/assets/practice/check_icon.svg"
        color: root.isDone ? ThemeAccessor.colors.primary : ThemeAccessor.colors.text.hint
    }
}
