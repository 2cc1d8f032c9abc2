pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Courses
import Tavrimo.Kit

// The large layout: profile card, learning progress, settings grid and support grid, each under a heading.
Flickable {
    id: root

    required property ProfileHolders holders
    readonly property ProfileCubit profile: holders.profile
    property real topInset: 0
    property real sideInset: 32

    contentWidth: width
    contentHeight: column.implicitHeight
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Column {
        id: column
        x: root.sideInset
        width: root.width - 2 * root.sideInset
        topPadding: root.topInset + 24
        bottomPadding: 24
        spacing: 28

        Block {
            title: "Профиль"

            // Two halves side by side; one above the other where a half is too narrow for the account box.
            CardTile {
                id: userCard

                readonly property bool stacked: (width - 48 - 24) / 2 < account.implicitWidth
                readonly property real halfWidth: stacked ? width - 48 : (width - 48 - 24) / 2

                width: parent.width
                height: (stacked ? account.implicitHeight + 24 + stats.implicitHeight
                                 : Math.max(account.implicitHeight, stats.implicitHeight)) + 48

                UserInfoBox {
                    id: account
                    x: 24
                    y: 24
                    width: userCard.halfWidth
                    height: userCard.stacked ? implicitHeight : userCard.height - 48
                    large: true
                    cubit: root.holders.userInfo
                }

                CourseStatsList {
                    id: stats
                    x: userCard.stacked ? 24 : 24 + userCard.halfWidth + 24
                    y: userCard.stacked ? 24 + account.height + 24 : (userCard.height - implicitHeight) / 2
                    width: userCard.halfWidth
                    cubit: root.holders.courseStatistic
                }
            }
        }

        Block {
            title: "Прогресс"

            ProfileProgressCard {
                width: parent.width
                cubit: root.holders.learningProgress
            }
        }

        Block {
            title: "Настройки"

            ProfileTileGrid {
                objectName: "settings"
                width: parent.width
                tiles: root.profile.settingsTiles
                onTileTapped: action => root.profile.onRowTapped(action)
            }
        }

        Block {
            title: "Поддержка"

            ProfileTileGrid {
                objectName: "support"
                width: parent.width
                tiles: root.profile.supportTiles
                onTileTapped: action => root.profile.onRowTapped(action)
            }
        }
    }

    component Block: Column {
        property alias title: heading.text

        width: parent ? parent.width : 0
        spacing: 12

        ProfileSectionTitle {
            id: heading
            width: parent.width
            large: true
        }
    }
}
