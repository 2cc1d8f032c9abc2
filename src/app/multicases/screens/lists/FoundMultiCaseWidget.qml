import QtQuick
import Tavrimo.Cases
import Tavrimo.Kit

// One search hit: the case number, its diagnosis when the match is in the condition, and the snippet
// with the match highlighted.
CardTile {
    id: root

    // One of MultiCaseSearchCubit.hits
    required property var hit
    property bool large: Adaptive.isLargeScreen

    signal starTapped()

    objectName: "foundCase_" + root.hit.caseId
    tappable: true
    // Sized by its list: a width from its texts would run back through them.
    implicitWidth: 0
    accessibleName: titleText.text
    implicitHeight: texts.implicitHeight + 24

    Column {
        id: texts
        x: 16
        y: 12
        width: root.width - x - 48
        spacing: 6

        TvText {
            id: titleText
            width: parent.width
            text: (root.large ? "Задача № " : "Ситуационная задача № ") + root.hit.number
            textStyle: ThemeAccessor.newTextStyles.heading.heading5
            elide: Text.ElideRight
            maximumLineCount: 1
        }

        TextWithImagesWidget {
            objectName: "foundDiagnosis"
            width: parent.width
            visible: !root.hit.foundInDiagnosis
            text: root.hit.diagnosisLine
            textStyle: ThemeAccessor.newTextStyles.body.body4
            color: ThemeAccessor.colors.text.secondary
        }

        Rectangle {
            width: root.width - texts.x - 16
            height: 1
            visible: !root.hit.foundInDiagnosis
            color: ThemeAccessor.colors.background.divider
        }

        TvText {
            objectName: "snippet"
            width: parent.width
            textFormat: Text.RichText
            text: (root.hit.foundInDiagnosis ? "Диагноз: " : "")
                  + RichTextFormatter.contentHighlightHtml(root.hit.snippet, root.hit.start, root.hit.end,
                                                           Qt.rgba(ThemeAccessor.colors.primary.r,
                                                                   ThemeAccessor.colors.primary.g,
                                                                   ThemeAccessor.colors.primary.b, 0.2))
            textStyle: ThemeAccessor.newTextStyles.body.body3
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }

    FavoriteStar {
        objectName: "caseStar"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 4
        width: 40
        height: 40
        isFavorite: root.hit.isFavorite
        iconColor: root.hit.isFavorite ? ThemeAccessor.colors.accent : ThemeAccessor.colors.additional.grey
        onClicked: root.starTapped()
    }
}
