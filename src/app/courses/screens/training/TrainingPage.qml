pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Courses
import Tavrimo.Kit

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
    property var streakButton: null
    property int currentIndex: 0

    BoundLoader {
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
            onClicked: root.cubit.openSearch()
        }
    }

    Component {
        id: tabBar

        HeaderTabBar {
            objectName: "trainingTabBar"
            namePrefix: "trainingTab"
            titles: root.cubit.tabTitles
            currentIndex: root.currentIndex
            onTabSelected: index => root.currentIndex = index
        }
    }

    Component {
        id: pages

        LazyIndexedStack {
            index: root.currentIndex
            pages: [
                Component { TrainingTabView { page: root.blocks } },
                Component { TrainingTabView { page: root.themes } },
                Component { TrainingTabView { page: root.favorites } }
            ]
        }
    }

    Component {
        id: largeLayout

        LargeLayoutScaffold {
            id: scaffold

            title: "Тесты"
            action: searchButton
            headerBottom: Component {
                Item {
                    implicitHeight: 48
                    BoundLoader {
                        x: 50
                        width: parent.width - 50
                        height: parent.height
                        sourceComponent: tabBar
                    }
                }
            }

            BoundLoader {
                anchors.fill: parent
                anchors.topMargin: scaffold.bodyTopPadding
                anchors.leftMargin: scaffold.bodyLeftPadding
                anchors.rightMargin: scaffold.bodyRightPadding
                sourceComponent: pages
            }
        }
    }

    Component {
        id: mobileLayout

        NativeScaffold {
            title: "Тесты"
            streakButton: root.streakButton
            trailing: searchButton

            Column {
                anchors.fill: parent

                Rectangle {
                    width: parent.width
                    height: 48
                    color: ThemeAccessor.tabBarBackground

                    BoundLoader {
                        anchors.fill: parent
                        sourceComponent: tabBar
                    }
                }

                BoundLoader {
                    x: 16
                    width: parent.width - 32
                    height: parent.height - 48
                    sourceComponent: pages
                }
            }
        }
    }
}
