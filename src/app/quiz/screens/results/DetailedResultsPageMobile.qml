pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Kit
import Tavrimo.Quiz

// The small detailed results: a tab of the mistakes and a tab of all questions.
NativeScaffold {
    id: root

    required property DetailedResultsCubit cubit
    property int tab: 0

    title: "Просмотр ответов"
    leading: Component {
        BarIconButton {
            objectName: "closeBarButton"
            iconSource: "qrc:/assets/icons/close.svg"
            iconColor: ThemeAccessor.colors.text.onPrimary
            accessibleName: "Закрыть"
            onClicked: root.cubit.onClosePage()
        }
    }

    component QuestionsList: ListView {
        id: listView

        required property var questions

        topMargin: 8
        bottomMargin: 8
        clip: true
        // No current item: its invisible highlight would follow the first row's first layout, drawing frames.
        currentIndex: -1
        // A change of one entry (a star) changes its own card; the others and the scroll stay.
        model: ItemsModel {
            list: listView.questions
        }
        boundsBehavior: Flickable.StopAtBounds

        delegate: Component {
            Item {
                id: entry

                required property var modelData

                width: listView.width
                height: card.height + 16

                DetailedResultQuestion {
                    id: card
                    x: 16
                    y: 8
                    width: parent.width - 32
                    question: entry.modelData
                    onFavoriteTapped: root.cubit.toggleFavorite(entry.modelData.position)
                }
            }
        }
    }

    Rectangle {
        id: tabBar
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
        y: tabBar.height
        width: parent.width
        height: parent.height - y
        visible: root.tab === 0

        QuestionsList {
            anchors.fill: parent
            visible: (root.cubit?.mistakes.length ?? 0) > 0
            questions: root.cubit?.mistakes ?? []
        }

        EmptyMistakes {
            anchors.fill: parent
            visible: (root.cubit?.mistakes.length ?? 0) === 0
        }

        Rectangle {
            objectName: "correctionWorkButton"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.rightMargin: 16
            anchors.bottomMargin: 44
            visible: root.cubit?.offersCorrectionWork ?? false
            width: 56
            height: 56
            radius: 28
            color: ThemeAccessor.colors.primary

            TintedIcon {
                anchors.centerIn: parent
                iconSource: "qrc:/assets/icons/edit.svg"
                color: ThemeAccessor.colors.background.card
            }

            ClickHandler {
                onTapped: root.cubit.onStartCorrectionWork()
            }

            FocusRing {
                radius: 28
                accessibleName: "Работа над ошибками"
                onActivated: root.cubit.onStartCorrectionWork()
            }
        }
    }

    QuestionsList {
        y: tabBar.height
        width: parent.width
        height: parent.height - y
        visible: root.tab === 1
        questions: root.cubit?.all ?? []
    }
}
