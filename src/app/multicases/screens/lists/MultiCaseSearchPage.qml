pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tavrimo.Cases
import Tavrimo.Kit

// The case search "/multicases_search": every change of the text is searched at once. The field takes
// the focus when the page opens; Escape clears a field with text before it leaves the page.
Item {
    id: page

    required property MultiCaseSearchCubit cubit

    function clearSearch(field) {
        field.focus = false
        field.clear()
        cubit.onSearchTextChanged("")
    }

    BoundLoader {
        anchors.fill: parent
        sourceComponent: page.Adaptive.isLargeScreen ? largeLayout : mobileLayout
    }

    component Results: Item {
        id: results

        required property MultiCaseSearchCubit cubit
        property real topInset: 0
        property real rightInset: 0

        TvText {
            objectName: "searchNote"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: results.topInset / 2
            width: Math.min(implicitWidth, parent.width - 32)
            visible: results.cubit.nothingFound || results.cubit.queryEmpty
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: results.cubit.nothingFound
                  ? "Не найдено совпадений, убедитесь, что ищете по условию задачи или диагнозу"
                  : "Поиск работает только по условию задачи и диагнозу"
            textStyle: ThemeAccessor.newTextStyles.body.body3
            color: ThemeAccessor.colors.text.secondary
        }

        ListView {
            id: hits
            objectName: "foundCases"
            anchors.fill: parent
            anchors.rightMargin: results.rightInset
            visible: !results.cubit.nothingFound && !results.cubit.queryEmpty
            model: results.cubit.hits
            spacing: 12
            topMargin: results.topInset + 12
            bottomMargin: 12
            clip: true
            // No current item: its invisible highlight would follow the first row's first layout, drawing frames.
            currentIndex: -1
            boundsBehavior: Flickable.StopAtBounds
            Keys.onPressed: event => keyboard.step(event)

            CardListKeyboard {
                id: keyboard
                view: hits
            }

            delegate: FoundMultiCaseWidget {
                required property var modelData
                required property int index
                width: hits.width
                height: implicitHeight
                hit: modelData
                onTapped: results.cubit.openHit(index)
                onStarTapped: results.cubit.onFavoriteTap(index)
            }
        }

        LargeScrollbar {
            flickable: hits
            headerInset: results.topInset
            visible: results.rightInset > 0 && hits.visible && hits.contentHeight > hits.height
        }
    }

    Component {
        id: mobileLayout

        NativeScaffold {
            titleView: Component {
                RowLayout {
                    spacing: 4
                    Keys.onShortcutOverride: event => event.accepted = event.key === Qt.Key_Escape && field.activeFocus
                                                              && field.text !== ""
                    Keys.onEscapePressed: page.clearSearch(field)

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
                        onClicked: page.clearSearch(field)
                    }
                }
            }

            Results {
                cubit: page.cubit
                x: 16
                width: parent.width - 32
                height: parent.height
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
                    onCleared: page.clearSearch(pill.field)
                    Keys.onShortcutOverride: event => event.accepted = event.key === Qt.Key_Escape && pill.field.activeFocus
                                                              && pill.field.text !== ""
                    Keys.onEscapePressed: page.clearSearch(pill.field)
                    Component.onCompleted: pill.field.forceActiveFocus()
                }
            }

            Results {
                cubit: page.cubit
                anchors.fill: parent
                anchors.leftMargin: scaffold.bodyLeftPadding
                anchors.rightMargin: scaffold.bodyRightPadding
                topInset: scaffold.bodyTopPadding
                rightInset: 16
            }
        }
    }
}
