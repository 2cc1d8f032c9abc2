pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Kit

// After a wrong answer: each left item that was paired wrongly, with the right item it belongs to.
Column {
    id: root

    // {left, right} texts.
    property var pairs: []

    visible: pairs.length > 0
    spacing: 12

    TvText {
        objectName: "correctPairsHeading"
        width: root.width
        wrapMode: Text.Wrap
        textStyle: ThemeAccessor.textStyles.style10
        text: "Правильные ответы:"
    }

    Repeater {
        model: root.pairs

        Item {
            id: line
            required property int index
            required property var modelData
            readonly property real cardWidth: (width - 18) / 2

            objectName: "correctPair" + index
            width: root.width
            height: Math.max(leftCard.implicitHeight, rightCard.implicitHeight)

            MatchPairsCard {
                id: leftCard
                width: line.cardWidth
                height: line.height
                text: line.modelData.left
                borderColor: ThemeAccessor.colors.additional.green
                backgroundColor: ThemeAccessor.colors.background.success
            }

            TintedIcon {
                x: line.cardWidth
                width: 18
                height: 18
                anchors.verticalCenter: parent.verticalCenter
                iconSource: "qrc:/assets/icons/arrow_forward.svg"
                color: ThemeAccessor.colors.additional.green
            }

            MatchPairsCard {
                id: rightCard
                x: line.cardWidth + 18
                width: line.cardWidth
                height: line.height
                text: line.modelData.right
                borderColor: ThemeAccessor.colors.additional.green
                backgroundColor: ThemeAccessor.colors.background.success
            }
        }
    }
}
