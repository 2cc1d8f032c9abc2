pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Cases
import Tavrimo.Kit

// The small "Задачи" tab: topics that open their case lists, and the favourite cases.
NativeScaffold {
    id: root

    required property MultiCasesHomeCubit cubit
    property int currentIndex: 0

    signal tabSelected(int index)

    title: "Задачи"
    trailing: Component {
        BarIconButton {
            objectName: "searchButton"
            iconSource: "qrc:/assets/icons/search.svg"
            accessibleName: "Поиск"
            onClicked: root.cubit.openSearch()
        }
    }

    Spinner {
        anchors.centerIn: parent
        visible: root.cubit.kind === "loading"
    }

    MultiCasesNeedUpdateBody {
        anchors.fill: parent
        visible: root.cubit.kind === "needUpdate"
        courseUpdating: root.cubit.courseUpdating
        onCheckRequested: root.cubit.onCheckUpdateClick()
    }

    Column {
        anchors.fill: parent
        visible: root.cubit.kind === "data"

        Rectangle {
            width: parent.width
            height: 48
            color: ThemeAccessor.tabBarBackground

            HeaderTabBar {
                objectName: "casesTabBar"
                anchors.fill: parent
                namePrefix: "casesTab"
                titles: ["По темам", "Избранные"]
                currentIndex: root.currentIndex
                onTabSelected: index => root.tabSelected(index)
            }
        }

        LazyIndexedStack {
            x: 16
            width: parent.width - 32
            height: parent.height - 48
            index: root.currentIndex
            pages: [
                Component {
                    MultiCasesTopicsListPage {
                        topics: root.cubit.topics
                        learned: root.cubit.learned
                        total: root.cubit.total
                        onTopicTapped: topicId => root.cubit.onTopicClick(topicId)
                    }
                },
                Component {
                    MultiCasesFavoritesPage {
                        cells: root.cubit.favorites
                        onCaseTapped: caseId => root.cubit.onMultiCaseTap(caseId)
                        onStarTapped: caseId => root.cubit.onFavoriteTap(caseId)
                    }
                }
            ]
        }
    }
}
