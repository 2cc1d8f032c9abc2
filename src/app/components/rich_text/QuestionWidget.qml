pragma ComponentBehavior: Bound
import QtQuick
import Tavrimo.Kit

// The question card of question lists, favourites and search: heading with the star, the picture,
// and every answer with the right ones marked. `questionState` is the map questionWidgetModel() makes.
CardTile {
    id: root

    required property var questionState
    readonly property var highlight: questionState.questionHighlight
    readonly property color highlightColor: ThemeAccessor.colors.text.highlight
    // The card's picture is on its way (fetched or decoded); its room is kept meanwhile.
    readonly property bool pictureLoading: questionImage.visible && picture.status === Image.Loading

    signal favoriteTapped()
    signal zoomRequested(url imageProvider, string heroTag)

    function highlighted(text, range) {
        return range ? RichTextFormatter.highlightedHtml(text, range.start, range.end, root.highlightColor)
                     : RichTextFormatter.textHtml(text)
    }

    implicitHeight: column.implicitHeight + 2

    Column {
        id: column
        width: root.width - 2
        x: 1
        y: 1

        Item {
            width: parent.width
            height: Math.max(heading.height + 12, star.height)

            TvText {
                id: heading
                objectName: "heading"
                x: 12
                y: 12
                width: parent.width - x - 2 - star.width
                textFormat: Text.RichText
                wrapMode: Text.Wrap
                textStyle: ThemeAccessor.newTextStyles.test.test1
                text: RichTextFormatter.numberedHtml(root.questionState.number,
                                                     root.highlighted(root.questionState.text, root.highlight),
                                                     ThemeAccessor.colors.text.link)
            }

            BarIconButton {
                id: star
                objectName: "favoriteButton"
                anchors.right: parent.right
                width: 40
                height: 40
                iconSource: root.questionState.isFavorite ? "qrc:/assets/icons/star.svg" : "qrc:/assets/icons/star_outline.svg"
                iconColor: ThemeAccessor.colors.accent
                focusColor: ThemeAccessor.colors.primary
                accessibleName: root.questionState.isFavorite ? "Убрать из избранного" : "В избранное"
                onClicked: root.favoriteTapped()
            }
        }

        Item { width: 1; height: 12 }

        Item {
            id: questionImage
            objectName: "questionImage"
            readonly property string reference: root.questionState.imageRef ?? ""
            visible: reference !== ""
            x: 12
            width: parent.width - 24
            height: visible ? 180 + 4 + 24 + 12 : 0

            Image {
                id: picture
                objectName: "picture"
                width: parent.width
                height: 180
                fillMode: Image.PreserveAspectFit
                horizontalAlignment: Image.AlignHCenter
                // Decoded off the UI thread no taller than shown: a photograph's full size would be scaled down
                // again in every frame that draws it. By the height alone, which is fixed: a size that followed
                // the card's width would load the picture again once the card is laid out.
                asynchronous: true
                sourceSize.height: 180
                source: questionImage.reference
            }

            TintedIcon {
                anchors.right: parent.right
                y: 184
                width: 24
                height: 24
                iconSource: "qrc:/assets/icons/zoom_in.svg"
                color: ThemeAccessor.colors.text.primary
            }

            ClickHandler {
                onTapped: questionImage.open()
            }

            FocusRing {
                anchors.bottomMargin: 12
                radius: 4
                accessibleName: "Увеличить картинку"
                onActivated: questionImage.open()
            }

            function open() {
                root.zoomRequested(reference, reference)
            }
        }

        // By count: another card with as many answers keeps these rows and rebinds their texts.
        Repeater {
            model: root.questionState.answers.length

            delegate: Rectangle {
                id: answer

                required property int index
                readonly property var answerState: root.questionState.answers[answer.index]

                x: 12
                width: column.width - 24
                height: answerText.height + 24
                radius: 12
                color: answerState.isCorrect ? ThemeAccessor.colors.background.success : "transparent"

                TintedIcon {
                    x: 10
                    anchors.verticalCenter: parent.verticalCenter
                    width: 14
                    height: 14
                    visible: answer.answerState.isCorrect
                    iconSource: "qrc:/assets/icons/check.svg"
                    color: ThemeAccessor.colors.additional.green
                }

                Rectangle {
                    x: 15
                    anchors.verticalCenter: parent.verticalCenter
                    width: 6
                    height: 6
                    radius: 3
                    visible: !answer.answerState.isCorrect
                    color: ThemeAccessor.colors.additional.grey
                }

                TvText {
                    id: answerText
                    x: 36
                    y: 12
                    width: parent.width - x - 12
                    textFormat: Text.RichText
                    wrapMode: Text.Wrap
                    textStyle: ThemeAccessor.newTextStyles.test.test2
                    text: root.highlighted(answer.answerState.text, answer.answerState.highlight)
                }
            }
        }

        Item { width: 1; height: 12 }
    }

    TintedIcon {
        anchors.right: parent.right
        anchors.top: parent.top
        width: 20
        height: 20
        visible: root.questionState.hasMistake
        iconSource: "qrc:/assets/icons/mistake_marker.svg"
        color: ThemeAccessor.colors.additional.red
    }
}
