import QtQuick
import Tavrimo.Kit

// A short message at the bottom of a page, gone after a few seconds; a new one replaces the one shown.
Rectangle {
    id: root

    property alias text: label.text

    function show(message) {
        label.text = message
        visible = true
        hideTimer.restart()
    }

    visible: false
    implicitHeight: label.implicitHeight + 28
    radius: 8
    color: ThemeAccessor.colors.text.primary

    TvText {
        id: label
        objectName: "messageText"
        anchors.fill: parent
        anchors.margins: 14
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        textStyle: ThemeAccessor.newTextStyles.body.body3
        color: ThemeAccessor.colors.background.page
    }

    Timer {
        id: hideTimer
        interval: 4000
        onTriggered: root.visible = false
    }
}
