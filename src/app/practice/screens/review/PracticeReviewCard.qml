pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Kit

// One question of the review: the right answer and, when it was not answered rightly, what the user answered.
CardTile {
    id: root

    // A card of practiceReviewCard.
    required property var card

    implicitHeight: column.implicitHeight + 24

    component Heading: TvText {
        textStyle: ThemeAccessor.textStyles.style13
        font.weight: Font.DemiBold
        color: ThemeAccessor.colors.text.secondary
    }

    component Lines: Column {
        id: lines
        required property var entries
        required property bool pairs
        width: parent.width
        spacing: 8

        Repeater {
            model: lines.pairs ? [] : lines.entries
            delegate: PracticeReviewLine {
                required property var modelData
                width: lines.width
                line: modelData
            }
        }

        Repeater {
            model: lines.pairs ? lines.entries : []
            delegate: PracticeReviewPairLine {
                required property var modelData
                width: lines.width
                line: modelData
            }
        }
    }

    Column {
        id: column
        x: 12
        y: 12
        width: root.width - 24

        TvText {
            objectName: "reviewQuestionTitle"
            width: parent.width
            text: root.card.title
            textStyle: ThemeAccessor.textStyles.style13
            font.weight: Font.Medium
            color: ThemeAccessor.colors.text.primary
            wrapMode: Text.Wrap
        }

        Item {
            width: 1
            height: 16
        }

        Heading {
            text: "Верный ответ"
        }

        Item {
            width: 1
            height: 8
        }

        Lines {
            entries: root.card.rightLines
            pairs: root.card.pairs
        }

        Column {
            width: parent.width
            visible: root.card.showsUserAnswer

            Item {
                width: 1
                height: root.card.userGap
            }

            Heading {
                text: "Вы ответили"
            }

            Item {
                width: 1
                height: 8
            }

            Lines {
                entries: root.card.userLines
                pairs: root.card.pairs
            }

            TvText {
                objectName: "noAnswerText"
                width: parent.width
                visible: root.card.userLines.length === 0
                text: "Вы не дали ответа на этот вопрос"
                textStyle: ThemeAccessor.textStyles.style13
                color: ThemeAccessor.colors.text.secondary
                wrapMode: Text.Wrap
            }
        }
    }
}
