import QtQuick
import Tavrimo.Cases
import Tavrimo.Kit

// One case of a list: its number, diagnosis, best result with its medal, the favourite star, and a
// stripe on the left edge (blue for a medal, red for a result without one).
CardTile {
    id: root

    // caseCellForView
    required property var cell
    property bool large: Adaptive.isLargeScreen

    signal starTapped()

    objectName: "caseCell_" + root.cell.caseId
    tappable: true
    // Sized by its list: a width from its texts would run back through them.
    implicitWidth: 0
    accessibleName: titleText.text
    implicitHeight: texts.implicitHeight + 24

    Rectangle {
        objectName: "caseStripe"
        width: 8
        height: parent.height
        visible: root.cell.border !== "none"
        color: root.cell.border === "red" ? ThemeAccessor.colors.additional.red : ThemeAccessor.colors.additional.blue
    }

    // Laid out by bindings, not a Column: a list measures the cell as it makes it, before a positioner's first
    // layout and before the cell is in the window (where `visible` still reads false for every item), and would
    // take it for a title alone.
    Item {
        id: texts
        readonly property real textsBottom: root.cell.hasDiagnosis ? diagnosisText.y + diagnosisText.height
                                                                   : titleText.height
        x: 20
        y: 12
        width: root.width - x - 48
        implicitHeight: root.cell.hasResult ? result.y + result.height : textsBottom

        TvText {
            id: titleText
            objectName: "caseTitle"
            width: parent.width
            text: (root.large ? "Задача № " : "Ситуационная задача № ") + root.cell.number
            textStyle: ThemeAccessor.newTextStyles.heading.heading5
            elide: Text.ElideRight
            maximumLineCount: 1
        }

        TvText {
            id: diagnosisText
            objectName: "caseDiagnosis"
            y: titleText.height + 6
            width: parent.width
            visible: root.cell.hasDiagnosis
            text: "Диагноз: " + root.cell.diagnosis
            textStyle: ThemeAccessor.newTextStyles.body.body4
            color: ThemeAccessor.colors.text.secondary
            wrapMode: Text.Wrap
        }

        Rectangle {
            id: divider
            y: texts.textsBottom + 6
            width: root.width - texts.x - 16
            height: 1
            visible: root.cell.hasResult
            color: ThemeAccessor.colors.background.divider
        }

        Row {
            id: result
            y: divider.y + divider.height + 6
            height: 50
            visible: root.cell.hasResult
            spacing: 8

            Image {
                objectName: "caseMedal"
                anchors.verticalCenter: parent.verticalCenter
                width: 35
                height: 35
                visible: root.cell.medalImage.toString() !== ""
                sourceSize.width: 35
                sourceSize.height: 35
                source: root.cell.medalImage
            }

            TvText {
                objectName: "caseResult"
                anchors.verticalCenter: parent.verticalCenter
                text: "Результат: " + root.cell.resultText
                textStyle: ThemeAccessor.newTextStyles.body.body3
            }
        }
    }

    FavoriteStar {
        objectName: "caseStar"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 4
        width: 40
        height: 40
        isFavorite: root.cell.isFavorite
        iconColor: root.cell.isFavorite ? ThemeAccessor.colors.accent : ThemeAccessor.colors.additional.grey
        focusColor: ThemeAccessor.colors.primary
        onClicked: root.starTapped()
    }
}
