pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tavrimo.Courses
import Tavrimo.Kit

// The question search "/search_questions" and "/pack_search_questions". The field takes the focus
// when the page opens. Escape in a field with text closes the search (clears it and leaves the
// field); in an empty one, or anywhere else, it leaves the page.
Item {
    id: page

    required property SearchQuestionsCubit cubit

    function closeSearch(field) {
        field.focus = false
        field.clear()
        cubit.onSearchTextChanged("")
    }

    BoundLoader {
        anchors.fill: parent
        sourceComponent: Adaptive.isLargeScreen ? largeLayout : mobileLayout
    }

    component Results: QuestionCardList {
        id: list
        required property SearchQuestionsCubit cubit
        objectName: "questionsList"
        visible: cubit.kind === "ready"
        topMargin: 6
        bottomMargin: 6
        model: cubit.cells
        // A new search's cards show together with the pictures in view, not the texts first and each
        // picture in a frame of its own; a picture still on its way after 300 ms shows in its room then.
        property bool awaitingPictures: false
        opacity: awaitingPictures ? 0 : 1
        // Unseen cards take no click.
        enabled: !awaitingPictures

        function picturesInViewLoading() {
            const cards = contentItem.children
            for (let i = 0; i < cards.length; ++i) {
                const card = cards[i]
                if (card.pictureLoading && card.y + card.height > contentY && card.y < contentY + height)
                    return true
            }
            return false
        }

        Connections {
            target: list.model
            function onReplaced() {
                list.awaitingPictures = true
                pictureWait.restart()
            }
        }

        // After the polish that made and placed the cards, before the frame that would show them.
        Connections {
            target: list.Window.window
            enabled: list.awaitingPictures
            function onAfterAnimating() {
                if (!list.picturesInViewLoading())
                    list.awaitingPictures = false
            }
        }

        Timer {
            id: pictureWait
            interval: 300
            onTriggered: list.awaitingPictures = false
        }

        onFavoriteTapped: row => list.cubit.onFavoriteTap(row)
        onImageOpened: url => list.cubit.openImage(url)
    }

    Component {
        id: mobileLayout

        NativeScaffold {
            titleView: Component {
                RowLayout {
                    id: search
                    spacing: 4
                    Keys.onShortcutOverride: event => event.accepted = event.key === Qt.Key_Escape && field.activeFocus
                                                              && field.text !== ""
                    Keys.onEscapePressed: page.closeSearch(field)

                    TransparentTextField {
                        id: field
                        objectName: "searchField"
                        Layout.fillWidth: true
                        Accessible.name: "Поиск"
                        onTextEdited: page.cubit.onSearchTextChanged(text)
                    }

                    BarIconButton {
                        objectName: "closeSearch"
                        iconSource: "qrc:/assets/icons/close.svg"
                        accessibleName: "Очистить поиск"
                        onClicked: page.closeSearch(field)
                    }
                }
            }

            Results {
                anchors.fill: parent
                cubit: page.cubit
            }
        }
    }

    Component {
        id: largeLayout

        LargeLayoutScaffold {
            id: scaffold

            title: "Поиск"
            trailing: Component {
                LargeSearchPill {
                    id: pill
                    objectName: "searchPill"
                    onEdited: text => page.cubit.onSearchTextChanged(text)
                    onCleared: page.closeSearch(pill.field)
                    Keys.onShortcutOverride: event => event.accepted = event.key === Qt.Key_Escape && pill.field.activeFocus
                                                              && pill.field.text !== ""
                    Keys.onEscapePressed: page.closeSearch(pill.field)
                    Component.onCompleted: pill.field.forceActiveFocus()
                }
            }

            Item {
                anchors.fill: parent
                anchors.topMargin: scaffold.bodyTopPadding
                anchors.leftMargin: scaffold.bodyLeftPadding
                anchors.rightMargin: scaffold.bodyRightPadding

                // The scrollbar anchors to the list: they are siblings.
                Results {
                    id: largeResults
                    anchors.fill: parent
                    sideInset: 0
                    // Room for the scrollbar beside the cards.
                    rightMargin: 16
                    cubit: page.cubit
                }

                LargeScrollbar {
                    flickable: largeResults
                    visible: largeResults.contentHeight > largeResults.height
                }
            }
        }
    }
}
