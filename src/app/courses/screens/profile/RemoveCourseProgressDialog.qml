import QtQuick
import QtQuick.Layouts
import Tavrimo.Kit

// Asks which progress of the course to remove; every box is ticked when it opens.
RawMaterialDialog {
    id: root

    property AppRouter router
    property bool removeTests: true
    property bool removeMultiCases: true
    property bool removePracticeStations: true
    readonly property bool anyTicked: removeTests || removeMultiCases || removePracticeStations

    title: "Удалить прогресс"
    content: ColumnLayout {
        Layout.fillWidth: true
        spacing: 0

        // The server clears by account, not by course.
        TvText {
            objectName: "warning"
            Layout.fillWidth: true
            Layout.bottomMargin: 24
            wrapMode: Text.Wrap
            text: "Обратите внимание! Это действие будет необратимо. При синхронизации прогресс может удалиться на сервере для всех курсов."
            textStyle: ThemeAccessor.textStyles.style21
            color: ThemeAccessor.colors.text.primary
        }

        MaterialDialogCheckboxTile {
            objectName: "tests"
            Layout.fillWidth: true
            label: "Удалить прогресс в тестах"
            value: root.removeTests
            onChanged: value => root.removeTests = value
        }

        DialogDivider {}

        MaterialDialogCheckboxTile {
            objectName: "multiCases"
            Layout.fillWidth: true
            label: "Удалить прогресс в задачах"
            value: root.removeMultiCases
            onChanged: value => root.removeMultiCases = value
        }

        DialogDivider {}

        MaterialDialogCheckboxTile {
            objectName: "practiceStations"
            Layout.fillWidth: true
            label: "Удалить прогресс в станциях"
            value: root.removePracticeStations
            onChanged: value => root.removePracticeStations = value
        }
    }
    actions: [
        DialogActionButton {
            objectName: "cancel"
            title: "Отмена"
            onTapped: root.router.back()
        },
        DialogActionButton {
            objectName: "remove"
            title: "Удалить"
            enabled: root.anyTicked
            onTapped: root.router.back({
                removeTests: root.removeTests,
                removeMultiCases: root.removeMultiCases,
                removePracticeStations: root.removePracticeStations
            })
        }
    ]
}
