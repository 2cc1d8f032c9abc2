import QtQuick
import Tavrimo.Courses

// The small layout: account, specialty card, settings and support in one scroll.
Flickable {
    id: root

    required property ProfileHolders holders
    readonly property ProfileCubit profile: holders.profile

    contentWidth: width
    contentHeight: column.implicitHeight
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Column {
        id: column
        width: root.width
        topPadding: 16
        bottomPadding: 16

        UserInfoBox {
            width: parent.width
            cubit: root.holders.userInfo
        }

        Item {
            width: 1
            height: 16
        }

        CourseStatisticCard {
            width: parent.width
            cubit: root.holders.courseStatistic
        }

        ProfileSectionTitle {
            width: parent.width
            text: "Настройки"
        }

        ProfileSettingsList {
            objectName: "settings"
            width: parent.width
            rows: root.profile.settingsRows
            onRowTapped: action => root.profile.onRowTapped(action)
        }

        ProfileSectionTitle {
            width: parent.width
            text: "Поддержка"
        }

        ProfileSettingsList {
            objectName: "support"
            width: parent.width
            rows: root.profile.supportRows
            onRowTapped: action => root.profile.onRowTapped(action)
        }
    }
}
