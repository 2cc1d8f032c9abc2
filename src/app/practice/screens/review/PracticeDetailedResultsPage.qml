pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Kit
import Tavrimo.Practice

// The answer review of the completed practice quiz ("/practice/detailed_quiz_results"): a tab of the
// mistakes, with the way to the correction work, and a tab of all questions. Left and Right switch the tabs.
NativeScaffold {
    id: root

    required property PracticeDetailedResultsCubit cubit
    property int tab: 0

    title: "Просмотр ответов"
    focus: true
    leading: Component {
        BarIconButton {
            objectName: "closeButton"
            iconSource: "qrc:/assets/icons/close.svg"
            iconColor: ThemeAccessor.colors.text.onPrimary
            accessibleName: "Закрыть"
            onClicked: root.cubit.closePage()
        }
    }

    Keys.onLeftPressed: tab = 0
    Keys.onRightPressed: tab = 1
    // The arrows up and down, the page keys, Home and End read the tab shown, whatever has the keyboard.
    Keys.onPressed: event => event.accepted = (tab === 0 ? mistakesList : allQuestionsList).scrollByKey(event)

    component QuestionsList: Item {
        id: list

        required property var questions
        required property string emptyText
        required property string accessibleName
        // Room under the last card for what floats over the list's foot, so the list's end is read whole.
        property real endGap: 0

        function scrollByKey(event) {
            return listView.visible && reading.scrollByKey(event)
        }

        ListView {
            id: listView
            objectName: "questionsList"
            anchors.fill: parent
            visible: list.questions.length > 0
            topMargin: 8
            bottomMargin: 8 + list.endGap
            clip: true
            // A Tab stop while it has more than it shows; the page scrolls it by keys.
            activeFocusOnTab: reading.overflows || activeFocus
            keyNavigationEnabled: false
            Accessible.role: Accessible.Pane
            Accessible.name: list.accessibleName
            Accessible.focusable: activeFocusOnTab
            // No current item: its invisible highlight would follow the first row's first layout, drawing frames.
            currentIndex: -1
            model: list.questions
            boundsBehavior: Flickable.StopAtBounds
            // Cards far below are made as the list scrolls to them.
            cacheBuffer: 600

            delegate: Item {
                id: entry

                required property var modelData

                width: listView.width
                height: reviewCard.height + 16

                PracticeReviewCard {
                    id: reviewCard
                    objectName: "reviewCard" + entry.modelData.number
                    x: Math.max(16, (parent.width - 900) / 2)
                    y: 8
                    width: parent.width - 2 * x
                    card: entry.modelData
                }
            }

            ReadingKeys {
                id: reading
                view: listView
            }
        }

        TvText {
            objectName: "emptyText"
            anchors.centerIn: parent
            visible: list.questions.length === 0
            text: list.emptyText
            color: ThemeAccessor.colors.text.secondary
        }
    }

    CustomLoadingIndicator {
        anchors.centerIn: parent
        visible: root.cubit?.kind !== "data"
    }

    Rectangle {
        id: tabBar
        visible: root.cubit?.kind === "data"
        width: parent.width
        height: 48
        color: ThemeAccessor.colors.appBar

        Row {
            anchors.fill: parent

            Repeater {
                model: ["Ошибки", "Все вопросы"]

                delegate: Item {
                    id: tabItem

                    required property string modelData
                    required property int index

                    objectName: "tab" + index
                    width: tabBar.width / 2
                    height: tabBar.height

                    TvText {
                        anchors.centerIn: parent
                        text: tabItem.modelData
                        textStyle: ThemeAccessor.newTextStyles.nav.nav5
                        color: ThemeAccessor.colors.text.onPrimary
                        opacity: root.tab === tabItem.index ? 1 : 0.7
                    }

                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 2
                        color: ThemeAccessor.colors.text.onPrimary
                        visible: root.tab === tabItem.index
                    }

                    ClickHandler {
                        onTapped: root.tab = tabItem.index
                    }

                    FocusRing {
                        color: ThemeAccessor.colors.text.onPrimary
                        outset: -2
                        accessibleName: tabItem.modelData
                        onActivated: root.tab = tabItem.index
                    }
                }
            }
        }
    }

    Item {
        id: mistakesPage
        objectName: "mistakesPage"
        y: tabBar.height
        width: parent.width
        height: parent.height - y
        visible: root.cubit?.kind === "data" && root.tab === 0

        QuestionsList {
            id: mistakesList
            anchors.fill: parent
            questions: root.cubit?.mistakes ?? []
            emptyText: "Ошибок нет"
            accessibleName: "Ошибки"
            endGap: correctionWork.visible ? correctionWork.anchors.bottomMargin + correctionWork.height : 0
        }

        Rectangle {
            id: correctionWork
            objectName: "correctionWorkButton"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.rightMargin: 16
            anchors.bottomMargin: 44
            visible: root.cubit?.isCorrectionWorkAvailable ?? false
            width: 56
            height: 56
            radius: 28
            color: ThemeAccessor.colors.primary

            TintedIcon {
                anchors.centerIn: parent
                iconSource: "qrc:/assets/icons/edit.svg"
                color: ThemeAccessor.colors.text.onPrimary
            }

            ClickHandler {
                onTapped: root.cubit.startCorrectionWork()
            }

            FocusRing {
                radius: 28
                accessibleName: "Работа над ошибками"
                onActivated: root.cubit.startCorrectionWork()
            }
        }
    }

    QuestionsList {
        id: allQuestionsList
        objectName: "allQuestionsPage"
        y: tabBar.height
        width: parent.width
        height: parent.height - y
        visible: root.cubit?.kind === "data" && root.tab === 1
        questions: root.cubit?.allQuestions ?? []
        emptyText: "Вопросов нет"
        accessibleName: "Все вопросы"
    }
}
