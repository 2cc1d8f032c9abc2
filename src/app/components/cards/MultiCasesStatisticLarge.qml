pragma ComponentBehavior: Bound
import QtQuick
import Tavrimo.Kit

// Clinical-case statistics of the large layout: counts on the left, the two list switches on the right;
// beneath each other when the card is too narrow for both.
CardTile {
    id: root

    property int casesCount
    property int studiedPercent
    property int favoritesCount
    property bool showOnlyFavorites
    property bool showDiagnoses

    signal showOnlyFavoritesToggled(bool isOn)
    signal showDiagnosesToggled(bool isOn)

    readonly property bool stacked: width - 2 * padding < 480

    padding: 16
    implicitHeight: rows.implicitHeight + 2 * padding

    component Value: Item {
        id: valueHalf
        required property string label
        required property string value
        implicitHeight: Math.max(labelText.implicitHeight, valueText.implicitHeight) + 24

        TvText {
            id: labelText
            y: 12
            width: parent.width - 8 - 52
            text: valueHalf.label
            textStyle: ThemeAccessor.newTextStyles.info.info3
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }

        TvText {
            id: valueText
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 52
            horizontalAlignment: Text.AlignHCenter
            text: valueHalf.value
            textStyle: ThemeAccessor.newTextStyles.info.info4
            elide: Text.ElideRight
        }
    }

    component Toggle: Item {
        id: toggle
        required property string label
        required property bool isOn
        signal toggled(bool isOn)
        implicitHeight: Math.max(toggleLabel.implicitHeight, control.implicitHeight) + 12

        TvText {
            id: toggleLabel
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - control.width - 8
            text: toggle.label
            textStyle: ThemeAccessor.newTextStyles.info.info3
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }

        TvSwitch {
            id: control
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            checked: toggle.isOn
            Accessible.name: toggle.label
            onToggled: {
                toggle.toggled(checked)
                // The holder decides; the switch shows what it says.
                checked = Qt.binding(() => toggle.isOn)
            }
        }
    }

    // Two halves of equal width, 32 px apart, as tall as the taller one; stacked, one above the other.
    component Halves: Item {
        id: halves
        required property Item first
        required property Item second
        required property bool stacked
        readonly property real halfWidth: stacked ? width : (width - 32) / 2
        implicitHeight: stacked ? first.implicitHeight + second.implicitHeight
                                : Math.max(first.implicitHeight, second.implicitHeight)
        Component.onCompleted: {
            first.parent = halves
            second.parent = halves
            first.width = Qt.binding(() => halves.halfWidth)
            second.width = Qt.binding(() => halves.halfWidth)
            second.x = Qt.binding(() => halves.stacked ? 0 : halves.halfWidth + 32)
            second.y = Qt.binding(() => halves.stacked ? first.height : 0)
            first.height = Qt.binding(() => halves.stacked ? first.implicitHeight : halves.height)
            second.height = Qt.binding(() => halves.stacked ? second.implicitHeight : halves.height)
        }
    }

    Column {
        id: rows
        width: parent.width

        Halves {
            width: parent.width
            stacked: root.stacked
            first: Value { label: "Количество задач"; value: String(root.casesCount) }
            second: Toggle {
                objectName: "favoritesSwitch"
                label: "В избранном: " + root.favoritesCount + " задач"
                isOn: root.showOnlyFavorites
                onToggled: isOn => root.showOnlyFavoritesToggled(isOn)
            }
        }

        Item {
            width: parent.width
            height: 1

            Rectangle {
                width: root.stacked ? parent.width : (parent.width - 32) / 2
                height: 1
                color: ThemeAccessor.colors.background.divider
            }
            Rectangle {
                x: (parent.width - 32) / 2 + 32
                width: (parent.width - 32) / 2
                height: 1
                visible: !root.stacked
                color: ThemeAccessor.colors.background.divider
            }
        }

        Halves {
            width: parent.width
            stacked: root.stacked
            first: Value { label: "Изучено"; value: root.studiedPercent + "%" }
            second: Toggle {
                objectName: "diagnosesSwitch"
                label: "Показывать диагнозы"
                isOn: root.showDiagnoses
                onToggled: isOn => root.showDiagnosesToggled(isOn)
            }
        }
    }
}
