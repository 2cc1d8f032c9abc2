import QtQuick
import Tavrimo.Kit

// The marathon's waves with the number of correct answers in the middle.
Item {
    id: root

    property int count

    implicitWidth: 250
    implicitHeight: 250

    WavesChart {
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height)
        height: width
        colors: ThemeAccessor.colors.resultsScreen
    }

    TvText {
        objectName: "countText"
        anchors.centerIn: parent
        text: String(root.count)
        textStyle: ThemeAccessor.newTextStyles.result.result2
        font: Qt.font({family: textStyle.font.family, pixelSize: textStyle.font.pixelSize,
                       weight: textStyle.font.weight, letterSpacing: textStyle.font.pixelSize * 0.01})
        lineHeightMode: Text.ProportionalHeight
        lineHeight: 1.17
        color: ThemeAccessor.colors.resultsScreen.text
    }
}
