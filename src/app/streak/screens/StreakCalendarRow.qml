import QtQuick
import QtQuick.Layouts
import Tavrimo.Kit

// "Статистика за месяц": opens the month calendar.
Item {
    id: root

    signal tapped()

    implicitHeight: 40

    RowLayout {
        anchors.fill: parent
        spacing: 8

        TvText {
            Layout.fillWidth: true
            text: "Статистика за месяц"
            textStyle: ThemeAccessor.textStyles.style10
            color: ThemeAccessor.colors.text.primary
            elide: Text.ElideRight
        }

        TintedIcon {
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            iconSource: "qrc:/assets/streak/calendar.svg"
            color: ThemeAccessor.colors.primary
        }
    }

    FocusRing {
        radius: 8
        accessibleName: "Статистика за месяц"
        onActivated: root.tapped()
    }

    ClickHandler {
        onTapped: root.tapped()
    }
}
