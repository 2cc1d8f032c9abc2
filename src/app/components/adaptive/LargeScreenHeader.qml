import QtQuick
import QtQuick.Layouts
import Tavrimo.Kit

// The floating header of large pages: a bar in the app-bar colour with rounded bottom corners.
// The bar stays in place while pages change and cross-fades between the two pages' headers;
// the title and buttons move with their page.
Item {
    id: root

    property string title
    property Component leading
    property Component trailing
    property Component headerBottom

    implicitHeight: 80 + bottomLoader.implicitHeight

    EnclosingRoute {
        id: enclosingRoute
    }

    // The content scrolled under the header never gets the clicks meant for it; the wheel still
    // scrolls the content.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
    }

    Rectangle {
        objectName: "headerBackground"
        anchors.fill: parent
        radius: 24
        color: ThemeAccessor.colors.appBar
        opacity: enclosingRoute.sharedElementOpacity
        // Fades as one surface: the square-corner patch must not show through.
        layer.enabled: opacity < 1
        transform: Translate {
            x: -enclosingRoute.pageShift
        }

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

            BoundLoader {
                Layout.rightMargin: 8
                visible: item !== null
                sourceComponent: root.leading
            }

            // Elides when the row is short, down to a few words.
            TvText {
                id: titleText
                Layout.fillWidth: true
                Layout.minimumWidth: Math.min(implicitWidth, 120)
                text: root.title
                textStyle: ThemeAccessor.newTextStyles.nav.nav3
                color: ThemeAccessor.colors.text.onPrimary
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
            }

            // A view that may shrink (the search pill) says so with Layout.fillWidth and its
            // Layout.minimumWidth; it then gives way to the title down to that width. An action that goes (nothing
            // left to delete) leaves the keyboard on the bar.
            BoundLoader {
                id: trailingLoader
                passesKeyboardOn: true
                readonly property bool shrinks: item !== null && item.Layout.fillWidth
                Layout.fillWidth: shrinks
                Layout.preferredWidth: implicitWidth
                Layout.maximumWidth: implicitWidth
                Layout.minimumWidth: shrinks ? item.Layout.minimumWidth : implicitWidth
                sourceComponent: root.trailing
            }
        }

        BoundLoader {
            id: bottomLoader
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            sourceComponent: root.headerBottom
        }
    }
}
