pragma ComponentBehavior: Bound
import QtQuick
import Tavrimo.Kit

// One question with its picture and answer tiles, scrolling on its own. The whole box is a tap
// target when tapping moves on; enabled tiles and the picture take their taps themselves. Enter
// or Space on a tile that takes no answer is that tap from the keyboard.
Item {
    id: root

    // number, text, imageRef, tooltip and answers, as the state holders give them
    required property var question
    property bool tapEnabled: false
    // Made under the answers from the question; none shows nothing.
    property Component trailing

    signal tapped()
    signal imageOpened(string url)
    signal answered(int answerId)

    Flickable {
        id: scroll
        objectName: "questionScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height + 16
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        // Under the tiles and the picture, it takes only the clicks they leave: an item, since a press that a
        // ClickHandler above takes goes on to every pointer handler beneath.
        MouseArea {
            objectName: "questionTapArea"
            width: scroll.width
            height: Math.max(scroll.height, scroll.contentHeight)
            enabled: root.tapEnabled
            onClicked: root.tapped()
        }

        Column {
            id: column
            x: 16
            y: 16
            width: scroll.width - 32

            TvText {
                objectName: "questionText"
                width: parent.width
                wrapMode: Text.Wrap
                textFormat: Text.RichText
                textStyle: ThemeAccessor.newTextStyles.test.test1
                text: RichTextFormatter.numberedHtml(root.question.number, RichTextFormatter.textHtml(root.question.text),
                                                     ThemeAccessor.colors.text.link)
            }

            Item { width: 1; height: 10 }

            BoundLoader {
                width: parent.width
                active: (root.question.imageRef ?? "") !== ""
                visible: active
                sourceComponent: Column {
                    QuestionImage {
                        width: column.width
                        url: root.question.imageRef
                        onOpened: url => root.imageOpened(url)
                    }
                    Item { width: 1; height: 10 }
                }
            }

            Repeater {
                // By count, so the tiles stay when the answers change and can animate.
                model: root.question.answers.length

                delegate: AnswerTile {
                    required property int index
                    width: column.width
                    answer: root.question.answers[index]
                    onAnswered: answerId => root.answered(answerId)
                    onPassedOn: {
                        if (root.tapEnabled)
                            root.tapped()
                    }
                }
            }

            // The trailing view reads the page's question from its `question` property.
            BoundLoader {
                width: parent.width
                active: root.trailing !== null
                sourceComponent: root.trailing
                onLoaded: item.question = Qt.binding(() => root.question)
            }
        }
    }
}
