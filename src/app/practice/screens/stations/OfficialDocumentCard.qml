import QtQuick
import Tavrimo.Kit

// An official document: a tap opens it; the icon on the left downloads it; the badge over the top-right corner
// tells what an official document is.
Item {
    id: root

    property string title

    signal tapped()
    // The download icon's rectangle in window coordinates.
    signal downloadTapped(rect origin)
    signal badgeTapped()

    implicitHeight: card.implicitHeight

    CardTile {
        id: card
        width: parent.width
        tappable: true
        accessibleName: root.title
        implicitHeight: Math.max(60, label.implicitHeight + 28)
        onTapped: root.tapped()

        TvText {
            id: label
            objectName: "documentTitle"
            x: 54
            width: card.width - x - 44
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            textStyle: ThemeAccessor.textStyles.style13
            color: ThemeAccessor.colors.text.primary
            wrapMode: Text.Wrap
        }
    }

    Item {
        id: download
        objectName: "downloadIcon"
        x: 12
        anchors.verticalCenter: card.verticalCenter
        width: 30
        height: 30
        Accessible.role: Accessible.Button
        Accessible.name: "Скачать документ"

        Image {
            anchors.fill: parent
            sourceSize.width: 30
            sourceSize.height: 30
            source: "qrc:/assets/practice/download_icon.svg"
        }

        // Takes the press whole, so the card under it does not open the document too.
        ClickHandler {
            gesturePolicy: TapHandler.WithinBounds
            onTapped: root.downloadTapped(download.mapToItem(null, 0, 0, download.width, download.height))
        }

        FocusRing {
            radius: 8
            accessibleName: "Скачать документ"
            onActivated: root.downloadTapped(download.mapToItem(null, 0, 0, download.width, download.height))
        }
    }

    Item {
        id: badge
        objectName: "documentBadge"
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 0
        width: 29
        height: 40

        Image {
            anchors.fill: parent
            sourceSize.width: 29
            sourceSize.height: 40
            source: ThemeAccessor.isDark ? "qrc:/assets/practice/station_badge_dark.svg"
                                         : "qrc:/assets/practice/station_badge_light.svg"
        }

        ClickHandler {
            gesturePolicy: TapHandler.WithinBounds
            onTapped: root.badgeTapped()
        }

        FocusRing {
            radius: 4
            accessibleName: "Что такое официальный документ"
            onActivated: root.badgeTapped()
        }
    }
}
