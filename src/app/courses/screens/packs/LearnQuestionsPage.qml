pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Courses
import Tavrimo.Kit

// The block and theme page "/learn_questions": its layout follows the large-layout rule on every build.
Item {
    id: page

    required property LearnQuestionsCubit cubit
    readonly property bool isReady: cubit.kind === "ready"

    BoundLoader {
        anchors.fill: parent
        sourceComponent: Adaptive.isLargeScreen ? largeLayout : mobileLayout
    }

    Component {
        id: searchButton

        BarIconButton {
            objectName: "searchButton"
            iconSource: "qrc:/assets/icons/search.svg"
            accessibleName: "Поиск по вопросам"
            onClicked: page.cubit.openSearch()
        }
    }

    Component {
        id: loadingIndicator

        Item {
            objectName: "loading"

            Spinner {
                anchors.centerIn: parent
                width: 36
                height: 36
            }
        }
    }

    Component {
        id: mobileLayout

        NativeScaffold {
            title: page.isReady ? page.cubit.packName : " "
            trailing: page.isReady ? searchButton : null

            BoundLoader {
                anchors.fill: parent
                active: !page.isReady
                sourceComponent: loadingIndicator
            }

            Item {
                id: mobileBody
                anchors.fill: parent
                visible: page.isReady
                readonly property real fadeHeight: 22

                // First in the Tab order, before the stars of a long list; drawn over the list's fading end.
                LearnQuestionsActions {
                    id: mobileActions
                    x: 16
                    y: parent.height - height - 18
                    z: 1
                    width: parent.width - 32
                    cubit: page.cubit
                }

                QuestionCardList {
                    id: mobileList
                    objectName: "questionsList"
                    width: parent.width
                    height: parent.height - mobileActions.height - 18
                    model: page.cubit.cells
                    onFavoriteTapped: row => page.cubit.onFavoriteTap(row)
                    onImageOpened: url => page.cubit.openImage(url)
                    header: mobileEnds.headerSlot
                    footer: mobileEnds.footerSlot
                }

                ListViewEnds {
                    id: mobileEnds
                    footerHeight: mobileBody.fadeHeight
                    header: Column {
                        width: mobileList.width
                        topPadding: 12
                        bottomPadding: 16

                        LearnQuestionsStatistic {
                            x: 16
                            width: parent.width - 32
                            cubit: page.cubit
                        }
                    }
                }

                FadeEdge {
                    anchors.bottom: mobileList.bottom
                    extent: mobileBody.fadeHeight
                    opaqueAtTop: false
                    color: ThemeAccessor.colors.background.page
                }
            }
        }
    }

    Component {
        id: largeLayout

        LargeLayoutScaffold {
            id: scaffold

            title: page.isReady ? page.cubit.packName : ""
            trailing: page.isReady ? searchButton : null

            BoundLoader {
                anchors.fill: parent
                anchors.topMargin: scaffold.bodyTopPadding
                active: !page.isReady
                sourceComponent: loadingIndicator
            }

            Item {
                anchors.fill: parent
                anchors.topMargin: scaffold.bodyTopPadding
                anchors.leftMargin: scaffold.bodyLeftPadding
                anchors.rightMargin: scaffold.bodyRightPadding
                visible: page.isReady

                // First in the Tab order: its switches and quiz buttons come before the stars of a long list.
                CardTile {
                    id: sidebar
                    objectName: "sidebar"
                    x: parent.width - width
                    y: 16
                    width: 380
                    height: Math.min(sidebarColumn.implicitHeight + 48 + 2, parent.height - 32)

                    Flickable {
                        anchors.fill: parent
                        anchors.margins: 24
                        contentHeight: sidebarColumn.implicitHeight
                        boundsBehavior: Flickable.StopAtBounds
                        clip: true

                        Column {
                            id: sidebarColumn
                            width: parent.width
                            spacing: 32

                            LearnQuestionsStatistic {
                                width: parent.width
                                cubit: page.cubit
                            }

                            LearnQuestionsActions {
                                width: parent.width
                                large: true
                                cubit: page.cubit
                            }

                            QuestionMarksLegend {
                                width: parent.width
                            }
                        }
                    }
                }

                QuestionCardList {
                    id: largeList
                    objectName: "questionsList"
                    width: parent.width - sidebar.width - 16
                    height: parent.height
                    sideInset: 0
                    cardSpacing: 16
                    topMargin: 16
                    bottomMargin: 16
                    // Room for the scrollbar beside the cards.
                    rightMargin: 16
                    model: page.cubit.cells
                    onFavoriteTapped: row => page.cubit.onFavoriteTap(row)
                    onImageOpened: url => page.cubit.openImage(url)
                }

                LargeScrollbar {
                    x: largeList.width - width
                    height: largeList.height
                    flickable: largeList
                    visible: largeList.contentHeight > largeList.height
                }
            }
        }
    }
}
