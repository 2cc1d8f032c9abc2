import QtQuick
import Tavrimo.Kit

// A theme of the small layout: name, subname, counts, and a check mark once completed.
CardTile {
    id: root

    property string name
    property string subname
    property int totalQuestionsCount
    property int favoriteQuestionsCount
    property bool isCompleted

    padding: 12
    tappable: true
    accessibleName: name
    border.color: isCompleted ? ThemeAccessor.colors.primary : ThemeAccessor.colors.background.divider
    implicitHeight: texts.implicitHeight + 2 * padding

    Column {
        id: texts
        width: parent.width - (root.isCompleted ? 8 + check.width : 0)

        TvText {
            width: parent.width
            text: root.name
            textStyle: ThemeAccessor.newTextStyles.heading.heading5
            wrapMode: Text.WordWrap
        }

        Item { width: 1; height: 4; visible: root.subname !== "" }

        TvText {
            width: parent.width
            visible: root.subname !== ""
            text: root.subname
            textStyle: ThemeAccessor.newTextStyles.info.info5
            color: ThemeAccessor.colors.text.secondary
            wrapMode: Text.WordWrap
        }

        Item { width: 1; height: 12 }

        TvText {
            objectName: "counts"
            width: parent.width
            text: "Всего тестов: " + root.totalQuestionsCount + " / В избранном " + root.favoriteQuestionsCount
            textStyle: ThemeAccessor.newTextStyles.body.body3
            wrapMode: Text.WordWrap
        }
    }

    TintedIcon {
        id: check
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 14
        height: 14
        visible: root.isCompleted
        iconSource: "qrc:/assets/icons/check.svg"
        color: ThemeAccessor.colors.primary
    }
}
