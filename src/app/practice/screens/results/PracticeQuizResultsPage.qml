import QtQuick
import QtQuick.Layouts
import Tavrimo.Kit
import Tavrimo.Practice

// The results of the completed practice quiz ("/practice/quiz_result"): the ring, the mistakes card with its
// encouraging text, and either the offer to mark the station passed or the way on to the answers.
ResultsGradient {
    id: root

    required property PracticeQuizResultsCubit cubit
    readonly property bool compact: height < 722
    readonly property real cardSide: width < 412 ? 16 : 20
    readonly property real buttonSide: width < 412 ? 16 : 24
    readonly property bool marksStation: cubit?.bottomButton === "markAsCompleted"

    CustomLoadingIndicator {
        anchors.centerIn: parent
        visible: root.cubit?.kind !== "data"
    }

    // A window too low for everything scrolls instead of cutting the buttons off.
    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, column.implicitHeight)
        boundsBehavior: Flickable.StopAtBounds
        visible: root.cubit?.kind === "data"

        ColumnLayout {
            id: column
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(scroller.width, 640)
            height: scroller.contentHeight
            spacing: 0

            Item {
                Layout.preferredHeight: root.compact ? 28 : 46
            }

            TvText {
                objectName: "titleText"
                Layout.fillWidth: true
                Layout.leftMargin: 36
                Layout.rightMargin: 36
                text: root.cubit?.title ?? ""
                textStyle: ThemeAccessor.newTextStyles.result.result1
                color: ThemeAccessor.colors.resultsScreen.text
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }

            Item {
                Layout.preferredHeight: root.compact ? 24 : 36
            }

            ResultsChart {
                objectName: "chart"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: root.compact ? 200 : 250
                Layout.preferredHeight: Layout.preferredWidth
                chart: root.cubit?.chart ?? ({})
            }

            Item {
                Layout.preferredHeight: root.compact ? 24 : 36
            }

            ResultsAdditionalInfo {
                objectName: "mistakesInfo"
                Layout.fillWidth: true
                Layout.leftMargin: root.cardSide
                Layout.rightMargin: root.cardSide
                info: root.cubit?.mistakesInfo ?? ({})
            }

            Item {
                Layout.fillHeight: true
                Layout.minimumHeight: 24
            }

            TvButton {
                objectName: "mainButton"
                Layout.alignment: Qt.AlignHCenter
                // 260 wide, or as wide as the title with its icon needs.
                Layout.preferredWidth: Math.min(Math.max(260, implicitWidth), column.width - 2 * root.buttonSide)
                title: root.marksStation ? "Отметить станцию пройденной" : "Посмотреть ответы"
                iconSource: root.marksStation ? "qrc:/assets/icons/check.svg" : ""
                enabled: !(root.cubit?.marking ?? false)
                color: ThemeAccessor.colors.resultsScreen.buttonBackground
                textColor: ThemeAccessor.colors.resultsScreen.buttonContent
                focusColor: ThemeAccessor.colors.resultsScreen.text
                onClicked: root.cubit.mainAction()
            }

            Item {
                Layout.preferredHeight: 20
            }

            TvTextButton {
                objectName: "secondaryButton"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: Math.min(260, column.width - 2 * root.buttonSide)
                title: root.marksStation ? "Не отмечать" : "Закрыть"
                enabled: !(root.cubit?.marking ?? false)
                color: ThemeAccessor.colors.resultsScreen.text
                focusColor: ThemeAccessor.colors.resultsScreen.text
                onTapped: root.cubit.secondaryAction()
            }

            Item {
                Layout.preferredHeight: 28
            }
        }
    }
}
