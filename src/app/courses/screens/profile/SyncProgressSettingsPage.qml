pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Courses
import Tavrimo.Kit

// "Синхронизация прогресса": the switch, the state of the last sync and a sync on request.
Item {
    id: page

    required property SyncProgressSettingsCubit cubit

    BoundLoader {
        anchors.fill: parent
        sourceComponent: Adaptive.isLargeScreen ? largeLayout : mobileLayout
    }

    Component {
        id: largeLayout

        LargeLayoutScaffold {
            id: scaffold

            title: "Синхронизация прогресса"

            SyncProgressSettingsBody {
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
            title: "Синхронизация прогресса"

            SyncProgressSettingsBody {
                anchors.fill: parent
                cubit: page.cubit
            }
        }
    }
}
