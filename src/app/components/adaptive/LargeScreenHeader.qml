import QtQuick
import QtQuick.Layouts
import Tavrimo

// The floating header of large pages: a bar in the app-bar colour with rounded bottom corners.
Item {
    id: root

    property string title
    property Component leading
    property Component trailing
    property Component headerBottom

    implicitHeight: 80 + bottomLoader.implicitHeight

    Rectangle {
        anchors.fill: parent
        radius: 24
        color: ThemeAccessor.colors.appBar

        // Square top corners.
        Rectangle {
            width: parent.width
            height: parent.radius
            color: parent.color
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            Layout.leftMargin: 24
            Layout.rightMargin: 16
            Layout.topMargin: 16
            Layout.bottomMargin: 16
            spacing: 0

            Loader {
                Layout.rightMargin: 8
                visible: item !== null
                sourceComponent: root.leading
            }

            TvText {
                Layout.fillWidth: true
                text: root.title
                textStyle: ThemeAccessor.newTextStyles.nav.nav3
                color: "white"
                elide: Text.ElideRight
            }

            Loader {
                sourceComponent: root.trailing
            }
        }

        Loader {
            id: bottomLoader
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            sourceComponent: root.headerBottom
        }
    }
}
