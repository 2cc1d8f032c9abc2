import QtQuick
import QtQuick.Window
import Tavrimo.Kit
import Tavrimo.Quiz

// The large detailed results: filter chips over the question cards, and the question grid that
// scrolls to a question. Not bound: the grid's Loader builds the buttons given to it in a context of its
// own, which a bound component refuses.
LargeLayoutScaffold {
    id: root

    required property DetailedResultsCubit cubit
    // 0 all questions, 1 mistakes.
    property int filter: 0
    readonly property var activeList: (filter === 0 ? cubit?.all : cubit?.mistakes) ?? []

    // The position in `all` to bring to the top once the next frame has laid the cards out; -1 for none.
    property int pendingScroll: -1

    function scrollToQuestion(position) {
        filter = 0
        pendingScroll = position
        Window.window.update()
    }

    Connections {
        target: root.Window.window
        enabled: root.pendingScroll >= 0

        // Emitted on this thread once the frame's layout is done.
        function onAfterAnimating() {
            const position = root.pendingScroll
            root.pendingScroll = -1
            root.scrollToCard(cards.itemAt(position))
        }
    }

    function scrollToCard(card) {
        if (!card)
            return
        scrollAnimation.to = Math.min(card.y, Math.max(0, list.contentHeight - list.height))
        scrollAnimation.restart()
    }

    title: "Просмотр экзамена"
    leading: Component {
        BarIconButton {
            objectName: "closeBarButton"
            iconSource: "qrc:/assets/icons/close.svg"
            iconColor: ThemeAccessor.colors.text.onPrimary
            accessibleName: "Закрыть"
            onClicked: root.cubit.onClosePage() /* this file is not bound */ // qmllint disable unqualified
        }
    }

    Item {
        anchors.fill: parent
        anchors.topMargin: root.bodyTopPadding
        anchors.leftMargin: root.bodyLeftPadding
        anchors.rightMargin: root.bodyRightPadding

        Item {
            id: left
            width: parent.width - panel.width - 24
            height: parent.height

            TvFilterChipsBar {
                id: chips
                objectName: "filterChips"
                y: 24
                width: parent.width
                items: [{label: "Все", count: root.cubit?.all.length ?? 0},
                        {label: "Ошибки", count: root.cubit?.mistakes.length ?? 0}]
                selectedIndex: root.filter
                onSelected: index => root.filter = index
            }

            EmptyMistakes {
                y: chips.y + chips.height + 24
                width: parent.width
                height: parent.height - y
                visible: root.activeList.length === 0
            }

            Flickable {
                id: list
                objectName: "questionsList"
                y: chips.y + chips.height + 24
                width: parent.width
                height: parent.height - y
                visible: root.activeList.length > 0
                contentWidth: width
                contentHeight: column.height + 24
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                NumberAnimation {
                    id: scrollAnimation
                    target: list
                    property: "contentY"
                    duration: 300
                    easing.type: Easing.OutCubic
                }

                Column {
                    id: column
                    width: list.width - 16
                    spacing: 16

                    Repeater {
                        id: cards
                        model: root.activeList

                        delegate: DetailedResultQuestion {
                            required property var modelData

                            objectName: "question_" + modelData.position
                            width: column.width /* this file is not bound */ // qmllint disable unqualified
                            question: modelData
                            onFavoriteTapped: root.cubit.toggleFavorite(modelData.position) /* this file is not bound */ // qmllint disable unqualified
                        }
                    }
                }
            }

            LargeScrollbar {
                flickable: list
                visible: list.visible && list.contentHeight > list.height
            }
        }

        QuestionNumbersGridView {
            id: panel
            objectName: "questionGrid"
            anchors.right: parent.right
            y: 24
            width: 380
            height: parent.height - 48
            cells: root.cubit?.cells ?? null
            hint: "Нажмите на номер, чтобы перейти к вопросу."
            onCellTapped: position => root.scrollToQuestion(position)
            /* qmllint disable unqualified */ // the grid builds the buttons outside this file's context
            buttons: Component {
                Column {
                    spacing: 12

                    TvButton {
                        objectName: "correctionWorkButton"
                        width: parent.width
                        minWidth: 0
                        visible: root.cubit?.offersCorrectionWork ?? false
                        title: "Работа над ошибками"
                        onClicked: root.cubit.onStartCorrectionWork()
                    }

                    TvButton {
                        objectName: "closeButton"
                        width: parent.width
                        minWidth: 0
                        bordered: true
                        title: "Закрыть"
                        onClicked: root.cubit.onClosePage()
                    }
                }
            }
            // qmllint enable unqualified
        }
    }
}
