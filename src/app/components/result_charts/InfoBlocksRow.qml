import QtQuick
import Tavrimo.Kit

// The exams' two cards: mistakes and the time taken ("mm:ss", minutes not wrapped into hours).
Row {
    id: root

    property int mistakesCount
    property string totalDurationText
    property bool markMistakesGreen

    spacing: 16

    InfoCard {
        objectName: "mistakesCard"
        width: (root.width - root.spacing) / 2
        value: String(root.mistakesCount)
        caption: "Ошибки"
        isHighlighted: true
        iconSource: "qrc:/assets/icons/error.svg"
        iconColor: root.markMistakesGreen ? ThemeAccessor.colors.additional.green : ThemeAccessor.colors.additional.red
    }

    InfoCard {
        objectName: "timeCard"
        width: (root.width - root.spacing) / 2
        value: root.totalDurationText
        caption: "Время"
        isHighlighted: false
        iconSource: "qrc:/assets/icons/clock.svg"
    }
}
