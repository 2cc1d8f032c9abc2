pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tavrimo.Kit
import Tavrimo.Quiz

// Chooses what the exam over completed packs draws from: blocks, themes or both.
RawMaterialDialog {
    id: root

    required property QuizRouteCloser closer
    property bool byRanges: true
    property bool bySections: false
    readonly property bool canStart: byRanges || bySections

    title: "Выберите тип экзамена"
    content: ColumnLayout {
        Layout.fillWidth: true
        spacing: 0

        MaterialDialogCheckboxTile {
            objectName: "byRanges"
            Layout.fillWidth: true
            label: "По пройденным блокам"
            value: root.byRanges
            onChanged: value => root.byRanges = value
        }

        DialogDivider {}

        MaterialDialogCheckboxTile {
            objectName: "bySections"
            Layout.fillWidth: true
            label: "По пройденным темам"
            value: root.bySections
            onChanged: value => root.bySections = value
        }
    }
    actions: [
        DialogActionButton {
            objectName: "cancel"
            title: "Отмена"
            onTapped: root.closer.close()
        },
        DialogActionButton {
            objectName: "start"
            title: "Начать экзамен"
            opacity: root.canStart ? 1 : 0.3
            onTapped: {
                if (root.canStart)
                    root.closer.chooseExam(root.byRanges, root.bySections)
            }
        }
    ]
}
