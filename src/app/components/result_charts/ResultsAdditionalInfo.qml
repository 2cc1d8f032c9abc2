pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Kit

// The block under the chart: a statistic list, a text, the exams' two cards or the mistakes card.
BoundLoader {
    id: root

    // The state holder's additionalInfo.
    property var info: ({})

    sourceComponent: {
        switch (info.kind) {
        case "statisticList": return statisticList
        case "text": return text
        case "infoBlocks": return infoBlocks
        case "mistakesBlock": return mistakesBlock
        }
        return null
    }

    Component {
        id: statisticList
        StatisticList {
            width: root.width
            metrics: root.info.metrics
        }
    }

    Component {
        id: text
        TvText {
            objectName: "additionalText"
            width: root.width
            text: root.info.text
            textStyle: ThemeAccessor.newTextStyles.body.body2
            color: ThemeAccessor.colors.resultsScreen.text
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }

    Component {
        id: infoBlocks
        InfoBlocksRow {
            width: root.width
            mistakesCount: root.info.mistakesCount
            markMistakesGreen: root.info.markMistakesGreen
            totalDurationText: root.info.totalDuration
        }
    }

    Component {
        id: mistakesBlock
        BigInfoCard {
            width: root.width
            value: String(root.info.mistakesCount)
            caption: "Ошибок"
            description: root.info.text
            iconSource: "qrc:/assets/icons/error.svg"
            iconColor: root.info.markMistakesGreen ? ThemeAccessor.colors.additional.green
                                                   : ThemeAccessor.colors.additional.red
        }
    }
}
