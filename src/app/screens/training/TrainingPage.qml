import QtQuick
import Tavrimo

// The Tests tab: the tabs "Блоки", "Темы", "Избранное" over the pages the home page's assembly
// hands in, and the course-wide search. The selected tab lives above the layout choice, so it
// stays when the window crosses the large-layout width; each page stays alive while this one does.
Item {
    id: root

    required property TrainingCubit cubit
    required property TrainingTabPage blocks
    required property TrainingTabPage themes
    // Null until the favourites page exists: its tab shows a placeholder.
    property TrainingTabPage favorites: null
    // The streak button of the small layout; the large one has it in the home sidebar.
    property FireStreakButtonCubit streakCubit: null
    property int currentIndex: 0

    Loader {
        anchors.fill: parent
        sourceComponent: Adaptive.isLargeScreen ? largeLayout : mobileLayout
    }

    Component {
        id: searchButton

        BarIconButton {
            objectName: "searchButton"
            iconSource: "qrc:/assets/icons/search.svg"
            iconColor: ThemeAccessor.colors.text.onPrimary
            accessibleName: "Поиск"
            onClicked: root.cubit.openSearch() // qmllint disable unqualified
        }
    }

    Component {
        id: tabBar

        TrainingTabBar {
            objectName: "trainingTabBar"
            titles: root.cubit.tabTitles // qmllint disable unqualified
            currentIndex: root.currentIndex // qmllint disable unqualified
            onTabSelected: index => root.currentIndex = index
        }
    }

    Component {
        id: pages

        LazyIndexedStack {
            index: root.currentIndex // qmllint disable unqualified
            pages: [
                Component { TrainingTabView { page: root.blocks } }, // qmllint disable unqualified
                Component { TrainingTabView { page: root.themes } }, // qmllint disable unqualified
                Component { TrainingTabView { page: root.favorites } } // qmllint disable unqualified
            ]
        }
    }

    Component {
        id: largeLayout

        LargeLayoutScaffold {
            id: scaffold

            title: "Тесты"
            action: searchButton // qmllint disable unqualified
            headerBottom: Component {
                Item {
                    implicitHeight: 48
                    Loader {
                        x: 50
                        width: parent.width - 50
                        height: parent.height
                        sourceComponent: tabBar // qmllint disable unqualified
                    }
                }
            }

            Loader {
                anchors.fill: parent
                anchors.topMargin: scaffold.bodyTopPadding
                anchors.leftMargin: scaffold.bodyLeftPadding
                anchors.rightMargin: scaffold.bodyRightPadding
                sourceComponent: pages // qmllint disable unqualified
            }
        }
    }

    Component {
        id: mobileLayout

        NativeScaffold {
            title: "Тесты"
            streakButton: root.streakCubit ? streakButton : null // qmllint disable unqualified
            trailing: searchButton // qmllint disable unqualified

            Column {
                anchors.fill: parent

                Rectangle {
                    width: parent.width
                    height: 48
                    color: ThemeAccessor.tabBarBackground

                    Loader {
                        anchors.fill: parent
                        sourceComponent: tabBar // qmllint disable unqualified
                    }
                }

                Loader {
                    x: 16
                    width: parent.width - 32
                    height: parent.height - 48
                    sourceComponent: pages // qmllint disable unqualified
                }
            }
        }
    }

    Component {
        id: streakButton

        FireStreakButton {
            cubit: root.streakCubit // qmllint disable unqualified
        }
    }
}
