pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.ExamStatistics
import Tavrimo.Kit

// "Статистика экзаменов": the course's exam history, with clearing in the title bar while attempts are shown.
Item {
    id: page

    required property ExamStatisticsCubit cubit

    Component.onCompleted: cubit.start()

    BoundLoader {
        anchors.fill: parent
        sourceComponent: Adaptive.isLargeScreen ? largeLayout : mobileLayout
    }

    Component {
        id: deleteAction

        BarIconButton {
            objectName: "deleteStatistics"
            width: 48
            height: 48
            iconSource: "qrc:/assets/profile/delete_profile.svg"
            iconColor: "white"
            accessibleName: "Удалить статистику"
            onClicked: page.cubit.deleteTapped()
        }
    }

    Component {
        id: largeLayout

        LargeLayoutScaffold {
            id: scaffold

            title: "Статистика экзаменов"
            action: page.cubit.canDelete ? deleteAction : null

            ExamStatisticsBody {
                anchors.fill: parent
                topPadding: scaffold.bodyTopPadding
                leftPadding: scaffold.bodyLeftPadding
                rightPadding: scaffold.bodyRightPadding
                cubit: page.cubit
            }
        }
    }

    Component {
        id: mobileLayout

        NativeScaffold {
            title: "Статистика экзаменов"
            action: page.cubit.canDelete ? deleteAction : null

            ExamStatisticsBody {
                anchors.fill: parent
                cubit: page.cubit
            }
        }
    }
}
