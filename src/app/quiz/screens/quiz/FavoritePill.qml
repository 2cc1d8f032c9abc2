import QtQuick
import QtQuick.Controls.Basic
import Tavrimo.Kit

// The accent pill that adds the current question to the favourites or takes it out.
AbstractButton {
    id: root

    required property bool isFavorite

    objectName: "favoritePill"
    text: isFavorite ? "Убрать из избранного" : "Добавить в избранное"
    focusPolicy: Qt.NoFocus
    implicitHeight: 44
    implicitWidth: row.implicitWidth + 40

    background: Rectangle {
        radius: 20
        color: root.pressed ? Qt.darker(ThemeAccessor.colors.accent, 1.1) : ThemeAccessor.colors.accent

        FocusRing {
            radius: 20
            accessibleName: root.text
            onActivated: root.clicked()
        }
    }

    contentItem: Item { /* made at once: the width is measured from it */ // qmllint disable deferred-property-id
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight

        Row {
            id: row
            anchors.centerIn: parent
            spacing: 8

            TintedIcon {
                anchors.verticalCenter: parent.verticalCenter
                width: 22
                height: 22
                color: ThemeAccessor.colors.text.onPrimary
                iconSource: root.isFavorite ? "qrc:/assets/icons/star.svg" : "qrc:/assets/icons/star_outline.svg"
            }

            TvText {
                anchors.verticalCenter: parent.verticalCenter
                color: ThemeAccessor.colors.text.onPrimary
                textStyle: ThemeAccessor.newTextStyles.button.button2
                text: root.text
            }
        }
    }
}
