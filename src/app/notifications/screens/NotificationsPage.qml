pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Kit
import Tavrimo.Notifications

// "Настройки уведомлений": the reminder times, edited here and sent to the server as the page leaves.
Item {
    id: page

    required property NotificationsCubit cubit

    readonly property string title: cubit.kind === "loading" ? "" : "Настройки уведомлений"

    Component.onCompleted: cubit.start()

    BoundLoader {
        anchors.fill: parent
        sourceComponent: Adaptive.isLargeScreen ? largeLayout : mobileLayout
    }

    Component {
        id: largeLayout

        LargeLayoutScaffold {
            id: scaffold

            title: page.title

            NotificationsBody {
                anchors.fill: parent
                anchors.topMargin: scaffold.bodyTopPadding
                anchors.leftMargin: scaffold.bodyLeftPadding - 16
                anchors.rightMargin: scaffold.bodyRightPadding - 16
                cubit: page.cubit
            }
        }
    }

    Component {
        id: mobileLayout

        NativeScaffold {
            title: page.title

            NotificationsBody {
                anchors.fill: parent
                cubit: page.cubit
            }
        }
    }
}
