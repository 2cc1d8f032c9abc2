import QtQuick
import QtQuick.Layouts
import Tavrimo.Kit

// One figure of the summary: its picture, the value with an optional trend mark, and a grey caption.
CardTile {
    id: root

    property string value
    property string caption
    property url iconSource
    // "increasing", "littleDecreasing", "decreasing" or empty for no mark.
    property string trend

    implicitHeight: layout.implicitHeight + 32

    ColumnLayout {
        id: layout
        x: 16
        y: 16
        width: root.width - 32
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            TintedIcon {
                objectName: "summaryPicture"
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                iconSource: root.iconSource
                color: ThemeAccessor.colors.primary
            }

            Item {
                Layout.fillWidth: true
            }

            TintedIcon {
                objectName: "trendMark"
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
                visible: root.trend !== ""
                iconSource: root.trend === "increasing" ? "qrc:/assets/exam_stats/up_trend_exam_metric.svg"
                                                       : "qrc:/assets/exam_stats/down_trend_exam_metric.svg"
                color: root.trend === "increasing" ? "#52D399"
                       : root.trend === "littleDecreasing" ? ThemeAccessor.colors.resultsScreen.chartOrange
                       : ThemeAccessor.colors.text.error
            }
        }

        TvText {
            Layout.fillWidth: true
            text: root.value
            elide: Text.ElideRight
            textStyle: ThemeAccessor.newTextStyles.heading.heading3
            color: ThemeAccessor.colors.text.primary
        }

        TvText {
            Layout.fillWidth: true
            text: root.caption
            wrapMode: Text.Wrap
            textStyle: ThemeAccessor.newTextStyles.body.body4
            color: "#8E8E93"
        }
    }
}
