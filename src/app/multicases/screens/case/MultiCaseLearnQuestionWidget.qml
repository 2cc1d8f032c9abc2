pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Kit

// One question of the view screen: folded under its heading at first; open, the right answers with
// their "обоснование", the wrong ones, and the result.
CardTile {
    id: root

    // {id, question, correct: [{answer, explanation}], incorrect: [text], hasResult, resultHeading, resultBody}
    required property var question
    property bool collapsed: true

    signal explanationOpened(string explanation)
    signal imageOpened(url source, string heroTag)

    padding: 16

    Column {
        width: parent.width

        SectionHeader {
            objectName: "questionHeader"
            width: parent.width
            title: root.question.id + ". " + root.question.question
            expanded: !root.collapsed
            textStyle: ThemeAccessor.newTextStyles.heading.heading4
            onToggled: root.collapsed = !root.collapsed
            onImageOpened: (source, heroTag) => root.imageOpened(source, heroTag)
        }

        CollapsableSection {
            width: parent.width
            expanded: !root.collapsed

            Column {
                width: parent.width
                topPadding: 12
                spacing: 8

                Repeater {
                    model: root.question.correct

                    // The link follows the answer's last word on its line.
                    TextWithImagesWidget {
                        id: correctRow
                        required property var modelData
                        objectName: "rightAnswer"
                        width: parent.width
                        text: "• " + correctRow.modelData.answer + " "
                        trailingLink: "обоснование"
                        trailingLinkName: "explanationLink"
                        textStyle: ThemeAccessor.newTextStyles.body.body2
                        color: ThemeAccessor.colors.text.success
                        onTrailingLinkActivated: root.explanationOpened(correctRow.modelData.explanation)
                        onImageOpened: (source, heroTag) => root.imageOpened(source, heroTag)
                    }
                }

                Repeater {
                    model: root.question.incorrect

                    TextWithImagesWidget {
                        required property string modelData
                        width: parent.width
                        text: "• " + modelData
                        textStyle: ThemeAccessor.newTextStyles.body.body2
                        color: ThemeAccessor.colors.text.secondary
                        onImageOpened: (source, heroTag) => root.imageOpened(source, heroTag)
                    }
                }

                Column {
                    width: parent.width
                    visible: root.question.hasResult
                    topPadding: 8
                    spacing: 4

                    TextWithImagesWidget {
                        width: parent.width
                        text: root.question.resultHeading
                        textStyle: ThemeAccessor.newTextStyles.heading.heading4
                        onImageOpened: (source, heroTag) => root.imageOpened(source, heroTag)
                    }

                    TextWithImagesWidget {
                        width: parent.width
                        text: root.question.resultBody
                        textStyle: ThemeAccessor.newTextStyles.body.body2
                        onImageOpened: (source, heroTag) => root.imageOpened(source, heroTag)
                    }
                }

                BarIconButton {
                    objectName: "collapseQuestion"
                    anchors.horizontalCenter: parent.horizontalCenter
                    iconSource: "qrc:/assets/multicases/chevron_down.svg"
                    iconColor: ThemeAccessor.colors.text.secondary
                    rotation: 180
                    accessibleName: "Свернуть"
                    onClicked: root.collapsed = true
                }
            }
        }
    }
}
