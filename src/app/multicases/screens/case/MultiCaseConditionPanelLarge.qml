import QtQuick
import Tavrimo.Kit

// The case's condition beside the questions on large layouts, with the favourite star; it scrolls by itself,
// by the wheel or the keyboard.
Rectangle {
    id: root

    property int number
    property var sections: []
    property bool isFavorite
    property real topInset: 0

    signal favoriteToggled()
    signal imageOpened(url source, string heroTag)

    color: ThemeAccessor.colors.background.card

    // The soft shadow along the right edge.
    Rectangle {
        anchors.left: parent.right
        width: 8
        height: parent.height
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.08) }
            GradientStop { position: 1; color: "transparent" }
        }
    }

    FadingScroll {
        objectName: "conditionScroll"
        anchors.fill: parent
        anchors.topMargin: root.topInset + 24
        anchors.bottomMargin: 24
        fadeAtStart: true
        accessibleName: "Задача №" + root.number

        MultiCaseDescriptionWidgetLarge {
            x: 24
            width: parent.width - 48
            number: root.number
            sections: root.sections
            isFavorite: root.isFavorite
            onFavoriteToggled: root.favoriteToggled()
            onImageOpened: (source, heroTag) => root.imageOpened(source, heroTag)
        }
    }
}
