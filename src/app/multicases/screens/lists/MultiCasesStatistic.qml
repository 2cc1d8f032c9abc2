pragma ComponentBehavior: Bound
import QtQuick
import Tavrimo.Kit

// A topic's statistics: its case count and learned share, and the two list switches.
CardTile {
    id: root

    required property int total
    required property int learnedPercent
    required property int favoritesCount
    required property bool showOnlyFavorites
    required property bool showDiagnosis

    signal showOnlyFavoritesToggled()
    signal showDiagnosisToggled()

    padding: 0
    implicitHeight: rows.implicitHeight

    component Divider: Rectangle {
        x: 16
        width: parent ? parent.width - 32 : 0
        height: 1
        color: ThemeAccessor.colors.background.divider
    }

    component ValueRow: Item {
        id: valueRow
        required property string label
        required property string value
        width: parent ? parent.width : 0
        implicitHeight: Math.max(44, labelText.implicitHeight + 12)

        TvText {
            id: labelText
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 32 - 52
            text: valueRow.label
            textStyle: ThemeAccessor.newTextStyles.info.info3
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }

        TvText {
            objectName: "value"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 52
            horizontalAlignment: Text.AlignRight
            text: valueRow.value
            textStyle: ThemeAccessor.newTextStyles.info.info4
            elide: Text.ElideRight
        }
    }

    component SwitchRow: Item {
        id: switchRow
        required property string label
        required property bool isOn
        signal toggled()
        width: parent ? parent.width : 0
        implicitHeight: Math.max(44, control.implicitHeight + 12, switchLabel.implicitHeight + 12)

        TvText {
            id: switchLabel
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 40 - control.width
            text: switchRow.label
            textStyle: ThemeAccessor.newTextStyles.info.info3
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }

        TvSwitch {
            id: control
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            checked: switchRow.isOn
            Accessible.name: switchRow.label
            onToggled: {
                switchRow.toggled()
                // The holder decides; the switch shows what it says.
                checked = Qt.binding(() => switchRow.isOn)
            }
        }
    }

    Column {
        id: rows
        width: root.width

        ValueRow {
            objectName: "casesCount"
            label: "Количество задач"
            value: String(root.total)
        }
        Divider {}
        ValueRow {
            objectName: "learnedPercent"
            label: "Изучено"
            value: root.learnedPercent + "%"
        }
        Divider {}
        SwitchRow {
            objectName: "favoritesSwitch"
            label: "В избранном: " + root.favoritesCount + " задач"
            isOn: root.showOnlyFavorites
            onToggled: root.showOnlyFavoritesToggled()
        }
        Divider {}
        SwitchRow {
            objectName: "diagnosesSwitch"
            label: "Показывать диагнозы"
            isOn: root.showDiagnosis
            onToggled: root.showDiagnosisToggled()
        }
    }
}
