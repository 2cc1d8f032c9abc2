pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavrimo.Kit
import Tavrimo.Streak

// The loaded streak: the header, the week and the statistics in a scrolling column, and the bottom
// action below it.
Item {
    id: root

    required property StreakCubit cubit

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16

        Flickable {
            id: scroll
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: width
            contentHeight: column.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollIndicator.vertical: ScrollIndicator {}

            ColumnLayout {
                id: column
                width: scroll.width
                spacing: 12

                // Inside the scrolling part: a window 600 high leaves too little room beside it.
                StreakHeader {
                    Layout.fillWidth: true
                    cubit: root.cubit
                }

                StreakSectionTitle { text: "Моя текущая серия" }

                CardTile {
                    Layout.fillWidth: true
                    implicitHeight: weekColumn.implicitHeight + 32

                    ColumnLayout {
                        id: weekColumn
                        x: 16
                        y: 16
                        width: parent.width - 32
                        spacing: 12

                        WeekDaysRow {
                            Layout.fillWidth: true
                            statuses: root.cubit.weekDays
                            todayIndex: root.cubit.todayIndex
                        }

                        Rectangle {
                            Layout.fillWidth: true
                            implicitHeight: 1
                            color: ThemeAccessor.colors.background.divider
                        }

                        StreakCalendarRow {
                            objectName: "monthStatistics"
                            Layout.fillWidth: true
                            onTapped: root.cubit.openCalendar()
                        }
                    }
                }

                StreakSectionTitle { text: "Обзор" }

                CardTile {
                    Layout.fillWidth: true
                    implicitHeight: statsColumn.implicitHeight + 16

                    ColumnLayout {
                        id: statsColumn
                        x: 16
                        y: 8
                        width: parent.width - 32
                        spacing: 0

                        StreakStatRow {
                            objectName: "freezes"
                            Layout.fillWidth: true
                            picture: "qrc:/assets/streak/ice_cube_stat.svg"
                            title: "Доступные заморозки"
                            value: root.cubit.freezesRemaining
                        }

                        Rectangle {
                            Layout.fillWidth: true
                            implicitHeight: 1
                            color: ThemeAccessor.colors.background.divider
                        }

                        StreakStatRow {
                            objectName: "bestStreak"
                            Layout.fillWidth: true
                            picture: "qrc:/assets/streak/gold_medal_stat.svg"
                            title: "Лучшая серия"
                            value: root.cubit.bestStreak
                        }
                    }
                }
            }
        }

        StreakBottomAction {
            Layout.fillWidth: true
            cubit: root.cubit
        }
    }
}
