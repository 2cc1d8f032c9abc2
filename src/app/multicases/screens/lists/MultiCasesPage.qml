pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Cases
import Tavrimo.Kit

// The cases of one topic "/multicases_list": the statistic card with its two switches and a cell per
// case. Small layouts scroll both together; large ones put the card in a column on the right.
Item {
    id: root

    required property MultiCasesCubit cubit

    BoundLoader {
        anchors.fill: parent
        sourceComponent: root.Adaptive.isLargeScreen ? large : mobile
    }

    component Statistic: MultiCasesStatistic {
        id: statistic
        required property MultiCasesCubit cubit
        total: statistic.cubit.total
        learnedPercent: statistic.cubit.learnedPercent
        favoritesCount: statistic.cubit.favoritesCount
        showOnlyFavorites: statistic.cubit.showOnlyFavorites
        showDiagnosis: statistic.cubit.showDiagnosis
        onShowOnlyFavoritesToggled: statistic.cubit.toggleShowOnlyFavorites()
        onShowDiagnosisToggled: statistic.cubit.toggleShowDiagnosis()
    }

    // The cells keep `ringRoom` from the list's sides, inside its clip, where their focus rings are drawn: the list
    // reaches that far past the column its cells line up with.
    readonly property real ringRoom: 4

    component CaseList: ListView {
        id: list
        required property MultiCasesCubit cubit
        objectName: "casesList"
        model: list.cubit.cells
        spacing: 12
        clip: true
        // No current item: its invisible highlight would follow the first row's first layout, drawing frames.
        currentIndex: -1
        boundsBehavior: Flickable.StopAtBounds
        Keys.onPressed: event => keyboard.step(event)

        CardListKeyboard {
            id: keyboard
            view: list
        }

        delegate: MultiCaseCellWidget {
            required property var modelData
            x: root.ringRoom
            width: list.width - 2 * root.ringRoom
            height: implicitHeight
            cell: modelData
            onTapped: list.cubit.openMultiCase(modelData.caseId)
            onStarTapped: list.cubit.toggleFavorite(modelData.caseId)
        }
    }

    Component {
        id: mobile

        NativeScaffold {
            title: root.cubit.title

            CaseList {
                id: mobileCases
                cubit: root.cubit
                x: 16 - root.ringRoom
                width: parent.width - 32 + 2 * root.ringRoom
                height: parent.height
                topMargin: 12
                bottomMargin: 12
                header: ends.headerSlot
            }

            ListViewEnds {
                id: ends
                header: Item {
                    width: mobileCases.width
                    height: childrenRect.height + 12
                    Statistic {
                        x: root.ringRoom
                        width: parent.width - 2 * root.ringRoom
                        cubit: root.cubit
                    }
                }
            }
        }
    }

    Component {
        id: large

        LargeLayoutScaffold {
            id: scaffold
            title: root.cubit.title

            Item {
                anchors.fill: parent
                anchors.leftMargin: scaffold.bodyLeftPadding
                anchors.rightMargin: scaffold.bodyRightPadding

                CaseList {
                    id: cases
                    cubit: root.cubit
                    x: -root.ringRoom
                    width: parent.width - column.width - 24 + 2 * root.ringRoom
                    height: parent.height
                    topMargin: scaffold.bodyTopPadding + 12
                    bottomMargin: 24
                }

                LargeScrollbar {
                    flickable: cases
                    headerInset: scaffold.bodyTopPadding
                    visible: cases.contentHeight > cases.height
                }

                Statistic {
                    id: column
                    cubit: root.cubit
                    anchors.right: parent.right
                    y: scaffold.bodyTopPadding + 18
                    width: Math.min(380, parent.width * 0.45)
                }
            }
        }
    }
}
