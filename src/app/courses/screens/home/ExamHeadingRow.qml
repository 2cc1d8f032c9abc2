import QtQuick
import QtQuick.Layouts
import Tavrimo.Kit

// "Экзамен" with the way to the course's exam history at its right end.
RowLayout {
    id: root

    signal statisticsRequested()

    spacing: 8

    ModesSectionHeading {
        Layout.fillWidth: true
        text: "Экзамен"
    }

    TvTextButton {
        objectName: "examStatisticsButton"
        Layout.alignment: Qt.AlignVCenter
        title: "Посмотреть статистику"
        onTapped: root.statisticsRequested()
    }
}
