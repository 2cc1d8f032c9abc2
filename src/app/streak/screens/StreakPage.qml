pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Kit
import Tavrimo.Streak

// "/streak": the user's streak, the week, the way to the month calendar, and the day's exam.
Item {
    id: page

    required property StreakCubit cubit

    BoundLoader {
        anchors.fill: parent
        sourceComponent: Adaptive.isLargeScreen ? largeLayout : mobileLayout
    }

    Component {
        id: largeLayout

        LargeLayoutScaffold {
            id: scaffold

            // No title: the header only carries the back button.
            headerWithoutTitle: true

            StreakPageContent {
                anchors.fill: parent
                anchors.topMargin: scaffold.bodyTopPadding
                cubit: page.cubit
                maxWidth: 900
            }
        }
    }

    Component {
        id: mobileLayout

        NativeScaffold {
            // In place of a title: a bar in the header's colour, so that bar and header form one block.
            titleView: Component {
                Item {}
            }

            StreakPageContent {
                anchors.fill: parent
                cubit: page.cubit
                maxWidth: width
            }
        }
    }
}
