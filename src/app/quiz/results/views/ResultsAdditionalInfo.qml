import QtQuick
import Tavrimo

// The block under the chart: a statistic list, a text, the exams' two cards or the mistakes card.
Loader {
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
            width: root.width // qmllint disable unqualified
            metrics: root.info.metrics // qmllint disable unqualified
        }
    }

    Component {
        id: text
        TvText {
            objectName: "additionalText"
            width: root.width // qmllint disable unqualified
            text: root.info.text // qmllint disable unqualified
            textStyle: ThemeAccessor.newTextStyles.body.body2
            color: "white"
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }

    Component {
        id: infoBlocks
        InfoBlocksRow {
            width: root.width // qmllint disable unqualified
            mistakesCount: root.info.mistakesCount // qmllint disable unqualified
            markMistakesGreen: root.info.markMistakesGreen // qmllint disable unqualified
            totalDurationText: root.info.totalDuration // qmllint disable unqualified
        }
    }

    Component {
        id: mistakesBlock
        BigInfoCard {
            width: root.width // qmllint disable unqualified
            value: String(root.info.mistakesCount) // qmllint disable unqualified
            caption: "Ошибок"
            description: root.info.text // qmllint disable unqualified
            iconSource: "qrc:/assets/icons/error.svg"
            iconColor: root.info.markMistakesGreen ? ThemeAccessor.colors.additional.green // qmllint disable unqualified
                                                   : ThemeAccessor.colors.additional.red
        }
    }
}
