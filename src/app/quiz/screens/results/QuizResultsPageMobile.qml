import QtQuick
import QtQuick.Layouts
import Tavrimo.Kit
import Tavrimo.Quiz

// The small results page: one column on the gradient, no app bar and no question grid.
ResultsGradient {
    id: root

    required property QuizResultsCubit cubit
    readonly property bool tall: height >= 722

    ColumnLayout {
        id: column
        visible: root.cubit?.kind === "data"
        x: 16
        width: parent.width - 32
        height: parent.height - 8
        spacing: 0

        Item {
            Layout.preferredHeight: root.tall ? 100 : 65
        }

        TvText {
            id: titleText
            objectName: "titleText"
            Layout.fillWidth: true
            text: root.cubit?.title ?? ""
            textStyle: ThemeAccessor.newTextStyles.result.result1
            color: ThemeAccessor.colors.resultsScreen.text
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: chart.height + 2 * (root.tall ? 36 : 23)

            ResultsChart {
                id: chart
                anchors.centerIn: parent
                width: root.height >= 752 ? 250 : 200
                height: width
                chart: root.cubit?.chart ?? ({})
            }
        }

        ResultsAdditionalInfo {
            id: info
            objectName: "additionalInfo"
            Layout.fillWidth: true
            visible: root.height > 650
            info: root.cubit?.additionalInfo ?? ({})
        }

        Item {
            Layout.fillHeight: true
        }

        ResultsPrimaryButton {
            id: primary
            Layout.fillWidth: true
            cubit: root.cubit
        }

        TvTextButton {
            id: close
            objectName: "closeButton"
            Layout.fillWidth: true
            title: "Закрыть"
            color: ThemeAccessor.colors.resultsScreen.text
            focusColor: ThemeAccessor.colors.resultsScreen.text
            onTapped: root.cubit.closePage()
        }
    }
}
