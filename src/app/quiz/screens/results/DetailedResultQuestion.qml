pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Kit

// One question of the finished quiz: its text, the right answer and, when it was not answered right,
// what the user chose. The star marks it as a favourite.
CardTile {
    id: root

    // {position, number, text, rightAnswer, answeredCorrectly, answered, chosenAnswer, isFavorite}
    required property var question

    // Tab and Shift+Tab on the star ask `tabRequested` where to go instead of taking the next control made: in a
    // list that makes its cards as they come into view, that is not always the next question's.
    property bool asksWhereTabGoes: false

    signal favoriteTapped()
    signal tabRequested(bool forward)

    component ResultAnswer: Item {
        id: answer

        property string text
        property bool isRight
        readonly property color lineColor: isRight ? ThemeAccessor.colors.additional.green
                                                   : ThemeAccessor.colors.additional.red

        width: parent.width
        implicitHeight: label.implicitHeight + 24

        Rectangle {
            anchors.fill: parent
            radius: 12
            color: "transparent"
            border.width: 1
            border.color: answer.lineColor
        }

        // The strip over the left edge, curved like the box.
        Item {
            width: 13
            height: parent.height
            clip: true

            Rectangle {
                width: 13 + 12
                height: parent.height
                radius: 12
                color: answer.lineColor
            }
        }

        TvText {
            id: label
            x: 24
            y: 12
            width: parent.width - 36
            text: answer.text
            textStyle: ThemeAccessor.newTextStyles.test.test2
            wrapMode: Text.Wrap
        }
    }

    function askWhereTabGoes(event, forward) {
        event.accepted = asksWhereTabGoes
        if (asksWhereTabGoes)
            tabRequested(forward)
    }

    padding: 16
    implicitHeight: content.implicitHeight + 2 * padding

    Column {
        id: content
        width: parent.width

        Item {
            width: parent.width
            height: Math.max(questionText.implicitHeight, star.height)

            TvText {
                id: questionText
                objectName: "questionText"
                width: parent.width - star.width - 8
                text: RichTextFormatter.numberedHtml(root.question.number, RichTextFormatter.textHtml(root.question.text),
                                                     ThemeAccessor.colors.text.link)
                textFormat: Text.RichText
                textStyle: ThemeAccessor.newTextStyles.test.test1
                wrapMode: Text.Wrap
            }

            Item {
                id: star
                objectName: "favoriteButton"
                anchors.right: parent.right
                width: 27
                height: 27

                TintedIcon {
                    anchors.fill: parent
                    iconSource: root.question.isFavorite ? "qrc:/assets/icons/star.svg"
                                                         : "qrc:/assets/icons/star_outline.svg"
                    color: ThemeAccessor.colors.accent
                }

                ClickHandler {
                    onTapped: root.favoriteTapped()
                }

                FocusRing {
                    radius: 13.5
                    accessibleName: root.question.isFavorite ? "Убрать из избранного" : "Добавить в избранное"
                    onActivated: root.favoriteTapped()
                    Keys.onTabPressed: event => root.askWhereTabGoes(event, true)
                    Keys.onBacktabPressed: event => root.askWhereTabGoes(event, false)
                }
            }
        }

        Item {
            width: 1
            height: 16
        }

        TvText {
            width: parent.width
            text: "Верный ответ"
            textStyle: ThemeAccessor.newTextStyles.test.test1
        }

        Item {
            width: 1
            height: 8
        }

        ResultAnswer {
            objectName: "rightAnswer"
            text: root.question.rightAnswer
            isRight: true
        }

        Column {
            width: parent.width
            visible: !root.question.answeredCorrectly

            Item {
                width: 1
                height: 16
            }

            TvText {
                width: parent.width
                text: "Вы ответили"
                textStyle: ThemeAccessor.newTextStyles.test.test1
            }

            Item {
                width: 1
                height: 8
            }

            TvText {
                objectName: "noAnswerText"
                width: parent.width
                visible: !root.question.answered
                text: "Вы не дали ответа на этот вопрос"
                textStyle: ThemeAccessor.newTextStyles.test.test2
                color: ThemeAccessor.colors.text.error
                wrapMode: Text.Wrap
            }

            ResultAnswer {
                objectName: "chosenAnswer"
                visible: root.question.answered
                text: root.question.chosenAnswer
                isRight: false
            }
        }
    }
}
