pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Cases
import Tavrimo.Kit

// The large "Задачи" tab: a rail of topics beside the selected topic's statistics and cases, and the
// favourite cases on the second tab.
LargeLayoutScaffold {
    id: root

    required property MultiCasesHomeLargeCubit cubit
    property int currentIndex: 0
    readonly property bool hasData: cubit.kind === "data"
    // The rail's list and the topic's pane reach this far past their column of cells on each side, inside their clip,
    // where the focus rings of the cells are drawn.
    readonly property real ringRoom: 4

    signal tabSelected(int index)

    title: "Задачи"
    action: Component {
        BarIconButton {
            objectName: "searchButton"
            iconSource: "qrc:/assets/icons/search.svg"
            iconColor: ThemeAccessor.colors.text.onPrimary
            accessibleName: "Поиск"
            onClicked: root.cubit.openSearch()
        }
    }
    headerBottom: root.hasData ? tabBar : null

    Component {
        id: tabBar
        Item {
            implicitHeight: 48
            HeaderTabBar {
                objectName: "casesTabBar"
                x: 50
                width: parent.width - 50
                height: parent.height
                namePrefix: "casesTab"
                titles: ["По темам", "Избранные"]
                currentIndex: root.currentIndex
                onTabSelected: index => root.tabSelected(index)
            }
        }
    }

    Spinner {
        anchors.centerIn: parent
        visible: root.cubit.kind === "loading"
    }

    MultiCasesNeedUpdateBody {
        anchors.fill: parent
        anchors.topMargin: root.bodyTopPadding
        visible: root.cubit.kind === "needUpdate"
        courseUpdating: root.cubit.courseUpdating
        onCheckRequested: root.cubit.onCheckUpdateClick()
    }

    LazyIndexedStack {
        anchors.fill: parent
        anchors.topMargin: root.bodyTopPadding
        visible: root.hasData
        index: root.currentIndex
        pages: [
            Component {
                Row {
                    id: byTopics
                    objectName: "byTopics"
                    spacing: 16 - root.ringRoom

                    Rectangle {
                        id: rail
                        objectName: "topicsRail"
                        // Beside the application's sidebar a small window leaves the tab little room: the rail
                        // then gives the cases their share.
                        width: Math.min(root.Window.width >= 1280 ? 380 : 310, byTopics.width / 2) + 12
                        height: byTopics.height
                        color: ThemeAccessor.colors.background.card

                        Rectangle {
                            anchors.left: parent.right
                            width: 4
                            height: parent.height
                            gradient: Gradient {
                                orientation: Gradient.Horizontal
                                GradientStop { position: 0; color: ThemeAccessor.colors.background.divider }
                                GradientStop { position: 1; color: "transparent" }
                            }
                        }

                        ListView {
                            id: topics
                            objectName: "topicsList"
                            x: 12 - root.ringRoom
                            y: 16
                            width: parent.width - 24 + 2 * root.ringRoom
                            height: parent.height - 16
                            clip: true
                            // No current item: its invisible highlight would follow the first row's first layout, drawing frames.
                            currentIndex: -1
                            spacing: 8
                            bottomMargin: 16
                            boundsBehavior: Flickable.StopAtBounds
                            model: root.cubit.topics
                            header: railEnds.headerSlot
                            Keys.onPressed: event => railKeyboard.step(event)

                            CardListKeyboard {
                                id: railKeyboard
                                view: topics
                            }

                            StaysAtTop {
                                view: topics
                            }

                            ListViewEnds {
                                id: railEnds
                                header: Column {
                                    x: root.ringRoom
                                    width: topics.width - 2 * root.ringRoom
                                    spacing: 16
                                    bottomPadding: 8

                                    LearningProgressCard {
                                        objectName: "learnedCard"
                                        width: parent.width
                                        title: "Изучено"
                                        learned: root.cubit.totalLearned
                                        total: root.cubit.totalCount
                                        unit: "задач"
                                    }

                                    TvText {
                                        text: "Темы"
                                        textStyle: ThemeAccessor.newTextStyles.heading.heading5
                                    }
                                }
                            }

                            delegate: MultiCasesTopicCellWidget {
                                required property var modelData
                                x: root.ringRoom
                                width: topics.width - 2 * root.ringRoom
                                topic: modelData
                                selected: modelData.topicId === root.cubit.selectedTopicId
                                onTapped: root.cubit.onTopicSelected(modelData.topicId)
                            }
                        }
                    }

                    // The rail shows with the tab's first frame; the topic's pane is made a slice per frame after it,
                    // hidden meanwhile (a pane half made would draw a frame per slice), and its cells at once when it
                    // is done: cells made in slices would be measured before their texts are laid out.
                    BoundLoader {
                        id: paneSlot
                        width: byTopics.width - rail.width - byTopics.spacing - root.bodyRightPadding + root.ringRoom
                        height: byTopics.height
                        asynchronous: true
                        visible: !paneSlot.loading

                        sourceComponent: SliverEqualHeightGrid {
                            id: pane
                            objectName: "topicPane"
                            clip: true
                            items: paneSlot.loading ? null : root.cubit.cells
                            minItemWidth: 240
                            maxCrossAxisCount: 2
                            sideInset: root.ringRoom
                            crossAxisSpacing: 12
                            mainAxisSpacing: 12
                            header: paneEnds.headerSlot
                            footer: paneEnds.footerSlot
                            Keys.onPressed: event => paneKeyboard.step(event)

                            StaysAtTop {
                                view: pane
                            }

                            CardListKeyboard {
                                id: paneKeyboard
                                view: pane
                            }

                            itemDelegate: MultiCaseCellWidget {
                                required property var modelData
                                width: pane.cellWidth
                                cell: modelData
                                onTapped: root.cubit.onMultiCaseTap(modelData.caseId)
                                onStarTapped: root.cubit.onFavoriteTap(modelData.caseId)
                            }

                            ListViewEnds {
                                id: paneEnds
                                footerHeight: 24
                                header: Column {
                                    x: root.ringRoom
                                    width: pane.width - 2 * root.ringRoom
                                    topPadding: 16
                                    bottomPadding: 16
                                    spacing: 16

                                    TvText {
                                        objectName: "topicTitle"
                                        width: parent.width
                                        text: root.cubit.topicTitle
                                        textStyle: ThemeAccessor.newTextStyles.heading.heading4
                                        wrapMode: Text.Wrap
                                    }

                                    MultiCasesStatisticLarge {
                                        objectName: "topicStatistic"
                                        width: parent.width
                                        casesCount: root.cubit.multiCasesCount
                                        studiedPercent: root.cubit.learnedPercent
                                        favoritesCount: root.cubit.favoritesCount
                                        showOnlyFavorites: root.cubit.showOnlyFavorites
                                        showDiagnoses: root.cubit.showDiagnosis
                                        onShowOnlyFavoritesToggled: root.cubit.toggleShowOnlyFavorites()
                                        onShowDiagnosesToggled: root.cubit.toggleShowDiagnosis()
                                    }
                                }
                            }
                        }
                    }
                }
            },
            Component {
                MultiCasesFavoritesPage {
                    sideInset: root.bodyLeftPadding
                    cells: root.cubit.favorites
                    onCaseTapped: caseId => root.cubit.onMultiCaseTap(caseId)
                    onStarTapped: caseId => root.cubit.onFavoriteTap(caseId)
                }
            }
        ]
    }
}
