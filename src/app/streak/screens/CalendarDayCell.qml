import QtQuick
import Tavrimo.Kit

// One day of the calendar: the day's picture, with its number on top.
Item {
    id: root

    property int day
    // "previous", "today", "marked" or "plain".
    property string tone
    property string picture

    Accessible.role: Accessible.StaticText
    Accessible.name: String(day) + (picture.indexOf("fire") >= 0 ? ", день закрыт"
                                    : picture.indexOf("ice") >= 0 ? ", заморозка" : "")

    Image {
        anchors.centerIn: parent
        width: 40
        height: 40
        sourceSize.width: 80
        sourceSize.height: 80
        source: root.picture
        visible: root.picture !== ""
    }

    TvText {
        objectName: "dayNumber"
        anchors.centerIn: parent
        text: String(root.day)
        textStyle: ThemeAccessor.textStyles.style9
        color: root.tone === "previous" ? "#8E8E93"
             : root.tone === "today" ? "#006DB9"
             : root.tone === "marked" ? "#000000"
             : ThemeAccessor.colors.streak.emptyDayText
    }
}
