import QtQuick
import QtQuick.Layouts
import Tavrimo.Cases
import Tavrimo.Kit

// The score of the exam just finished "/multicases_exam/results": the ring, the medal, a message and
// the way back to the answers or out of the exam.
Rectangle {
    id: root

    required property MultiCaseResultsCubit cubit
    readonly property bool tall: height >= 722
    readonly property real sideMargin: width >= 412 ? 40 : 16

    gradient: Gradient {
        GradientStop { position: 0; color: ThemeAccessor.colors.resultsScreen.gradientTop }
        GradientStop { position: 1; color: ThemeAccessor.colors.resultsScreen.gradientBottom }
    }

    // A window too low for everything scrolls instead of cutting the buttons off.
    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, column.implicitHeight + 10)
        boundsBehavior: Flickable.StopAtBounds
        visible: root.cubit.kind === "data"

        ColumnLayout {
            id: column
            objectName: "resultsColumn"
            width: scroller.width
            height: scroller.contentHeight - 10
            spacing: 0

            Item {
                Layout.preferredHeight: root.tall ? 48 : 25
            }

            TvText {
                Layout.alignment: Qt.AlignHCenter
                text: "Ваш результат"
                textStyle: ThemeAccessor.newTextStyles.result.result1
                color: ThemeAccessor.colors.resultsScreen.text
            }

            Item {
                Layout.preferredHeight: root.tall ? 36 : 16
            }

            Item {
                id: chartBox
                readonly property real side: root.height >= 752 ? 250 : root.tall ? 220 : 200
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: side
                Layout.preferredHeight: side

                CircularChart {
                    objectName: "chart"
                    anchors.centerIn: parent
                    width: chartBox.side
                    height: chartBox.side
                    color: root.cubit.chartColor
                    progress: root.cubit.fraction
                    strokeWidth: 30
                    outerStrokeWidth: 5
                    colors: ThemeAccessor.colors.resultsScreen
                }

                Row {
                    anchors.centerIn: parent

                    TvText {
                        objectName: "score"
                        text: root.cubit.successCount + "/" + root.cubit.answeredCount
                        font.pixelSize: 34
                        font.weight: Font.Black
                        color: ThemeAccessor.colors.resultsScreen.text
                    }
                }
            }

            Item {
                Layout.preferredHeight: root.tall ? 36 : 16
            }

            Rectangle {
                objectName: "medalBlock"
                Layout.alignment: Qt.AlignHCenter
                // As wide as the buttons, wider when the medal's name needs it.
                Layout.preferredWidth: Math.min(Math.max(328, medalText.implicitWidth + 16 + 8 + medal.width + 16),
                                                root.width - 2 * root.sideMargin)
                Layout.preferredHeight: 60
                Layout.bottomMargin: 32
                visible: root.cubit.medalName !== ""
                radius: 12
                color: ThemeAccessor.colors.resultsScreen.cardBackground

                TvText {
                    id: medalText
                    objectName: "medalText"
                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    anchors.right: medal.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Ваша награда: " + root.cubit.medalName
                    textStyle: ThemeAccessor.newTextStyles.result.result3
                    color: ThemeAccessor.colors.resultsScreen.cardText
                    elide: Text.ElideRight
                }

                Image {
                    id: medal
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    height: 34
                    fillMode: Image.PreserveAspectFit
                    sourceSize.height: 34
                    source: root.cubit.medalImage
                }
            }

            Column {
                Layout.alignment: Qt.AlignHCenter
                // The large layout's message is set a third larger (24 px against 18): the block widens with it
                // and keeps its lines, so the buttons stay in a window 600 high.
                Layout.preferredWidth: Math.min(Adaptive.isLargeScreen ? 360 : 280, root.width - 32)
                spacing: 4

                TvText {
                    objectName: "motivation"
                    width: parent.width
                    text: root.cubit.motivationText
                    textStyle: ThemeAccessor.newTextStyles.result.result4
                    color: ThemeAccessor.colors.resultsScreen.text
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }

                BarIconButton {
                    objectName: "favoriteStar"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: root.cubit.asksForFavorite
                    iconSource: root.cubit.isFavorite ? "qrc:/assets/icons/star.svg" : "qrc:/assets/icons/star_outline.svg"
                    iconColor: ThemeAccessor.colors.resultsScreen.text
                    accessibleName: root.cubit.isFavorite ? "Убрать из избранного" : "Добавить в избранное"
                    onClicked: root.cubit.isFavorite ? root.cubit.removeFromFavorites() : root.cubit.addToFavorites()
                }
            }

            Item {
                Layout.fillHeight: true
            }

            TvButton {
                objectName: "showAnswers"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: Math.max(260, Math.min(328, root.width - 2 * root.sideMargin))
                title: "Посмотреть ответы"
                color: ThemeAccessor.colors.resultsScreen.buttonBackground
                textColor: ThemeAccessor.colors.resultsScreen.buttonContent
                focusColor: ThemeAccessor.colors.resultsScreen.text
                onClicked: root.cubit.showAnswers()
            }

            Item {
                Layout.preferredHeight: 20
            }

            TvTextButton {
                objectName: "closeExam"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: Math.min(328, root.width - 2 * root.sideMargin)
                title: "Закрыть"
                color: ThemeAccessor.colors.resultsScreen.text
                focusColor: ThemeAccessor.colors.resultsScreen.text
                onTapped: root.cubit.closeExam()
            }
        }
    }
}
