import QtQuick
import Tavrimo.Kit

// A block of the large layout: its range, mistakes, favourites and best result; a badge once completed.
Item {
    id: root

    property int start
    property int end
    property bool isCompleted
    property int mistakesCount
    property int favoritesCount
    property int bestResult
    readonly property bool hasFocus: ring.activeFocus

    signal tapped()

    function takeFocus() {
        ring.forceActiveFocus(Qt.TabFocusReason)
    }

    width: 180
    height: 132

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: ThemeAccessor.colors.background.card
        border.width: 1
        border.color: root.isCompleted ? ThemeAccessor.colors.primary : ThemeAccessor.colors.background.divider

        Rectangle {
            anchors.fill: parent
            anchors.margins: 1
            radius: 11
            visible: tap.pressed
            color: Qt.rgba(ThemeAccessor.colors.text.primary.r, ThemeAccessor.colors.text.primary.g,
                           ThemeAccessor.colors.text.primary.b, 0.08)
        }

        Column {
            anchors.centerIn: parent
            width: parent.width - 32

            TvText {
                objectName: "title"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.start + " — " + root.end
                textStyle: ThemeAccessor.newTextStyles.heading.heading5
                elide: Text.ElideRight
            }

            Item { width: 1; height: 8 }

            Repeater {
                model: ["ошибок - " + root.mistakesCount, "в избранном - " + root.favoritesCount,
                        root.bestResult !== 0 ? "зачёт - " + root.bestResult + "%" : "зачёт не сдан"]

                TvText {
                    required property string modelData
                    required property int index
                    objectName: "line_" + index
                    width: parent ? parent.width : 0
                    horizontalAlignment: Text.AlignHCenter
                    text: modelData
                    textStyle: ThemeAccessor.newTextStyles.body.body4
                    color: ThemeAccessor.colors.text.secondary
                    elide: Text.ElideRight
                }
            }
        }
    }

    Rectangle {
        objectName: "doneBadge"
        visible: root.isCompleted
        x: root.width + 6 - width
        y: -6
        width: 28
        height: 28
        radius: 14
        color: ThemeAccessor.colors.primary

        TintedIcon {
            anchors.centerIn: parent
            width: 22
            height: 22
            iconSource: "qrc:/assets/icons/check.svg"
            color: ThemeAccessor.colors.text.onPrimary
        }
    }

    ClickHandler {
        id: tap
        onTapped: root.tapped()
    }

    FocusRing {
        id: ring
        radius: 12
        accessibleName: "Блок " + root.start + " — " + root.end + (root.isCompleted ? ", пройден" : "")
        onActivated: root.tapped()
    }
}
