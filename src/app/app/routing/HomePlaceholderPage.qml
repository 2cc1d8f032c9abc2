import QtQuick
import Tavrimo

// "/home" until the course's home page exists: the current course by name.
Rectangle {
    id: page

    required property QtObject holder

    color: ThemeAccessor.colors.background.page

    TvText {
        objectName: "courseName"
        anchors.centerIn: parent
        width: parent.width - 64
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: page.holder.courseName // qmllint disable type
        textStyle: ThemeAccessor.textStyles.style21
        color: ThemeAccessor.colors.text.primary
    }
}
