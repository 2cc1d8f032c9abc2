pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Kit
import Tavrimo.Quiz

// The large results page: the summary on the left, the answered questions on the right.
LargeLayoutScaffold {
    id: root

    required property QuizResultsCubit cubit
    readonly property bool hasData: cubit?.kind === "data"

    title: "Результат"
    leading: Component {
        BarIconButton {
            objectName: "closeBarButton"
            iconSource: "qrc:/assets/icons/close.svg"
            iconColor: ThemeAccessor.colors.text.onPrimary
            accessibleName: "Закрыть"
            onClicked: root.cubit.closePage()
        }
    }

    ResultsGradient {
        anchors.fill: parent
        visible: root.hasData
    }

    Item {
        id: body
        visible: root.hasData
        anchors.fill: parent
        anchors.topMargin: root.bodyTopPadding + 24
        anchors.leftMargin: root.bodyLeftPadding
        anchors.rightMargin: root.bodyRightPadding
        anchors.bottomMargin: 24

        // The buttons stay at the summary's foot, always in view. The chart gives up height first, so the
        // summary fits above them; only a window lower than the smallest chart needs makes it scroll.
        Item {
            id: left
            readonly property bool low: height < 560
            width: parent.width - panel.width - 24
            height: parent.height

            Flickable {
                id: summary
                objectName: "summary"
                width: parent.width
                height: parent.height - buttons.height - (left.low ? 16 : 24)
                contentWidth: width
                contentHeight: column.height
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                Column {
                    id: column
                    readonly property real chartSide: Math.max(96, Math.min(320, width,
                        summary.height - titleText.height - info.height - 2 * spacing))

                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(680, summary.width)
                    spacing: left.low ? 16 : 24

                    TvText {
                        id: titleText
                        objectName: "titleText"
                        width: parent.width
                        text: root.cubit?.title ?? ""
                        textStyle: ThemeAccessor.newTextStyles.result.result1
                        color: ThemeAccessor.colors.resultsScreen.text
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                    }

                    ResultsChart {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: column.chartSide
                        height: column.chartSide
                        chart: root.cubit?.chart ?? ({})
                    }

                    ResultsAdditionalInfo {
                        id: info
                        width: parent.width
                        info: root.cubit?.additionalInfo ?? ({})
                    }
                }
            }

            // Side by side where both titles fit, else one above the other.
            Grid {
                id: buttons
                readonly property real buttonWidth: columns === 2 ? (width - columnSpacing) / 2 : width

                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                width: column.width
                columns: width >= 440 ? 2 : 1
                columnSpacing: 16
                rowSpacing: 12

                ResultsPrimaryButton {
                    width: buttons.buttonWidth
                    cubit: root.cubit
                }

                TvButton {
                    objectName: "closeButton"
                    width: buttons.buttonWidth
                    minWidth: 0
                    title: "Закрыть"
                    bordered: true
                    color: ThemeAccessor.colors.resultsScreen.text
                    focusColor: ThemeAccessor.colors.resultsScreen.text
                    onClicked: root.cubit.closePage()
                }
            }
        }

        QuestionNumbersGridView {
            id: panel
            anchors.right: parent.right
            width: 380
            height: parent.height
            cells: root.cubit?.questionCells ?? null
            cellsTappable: false
        }
    }
}
