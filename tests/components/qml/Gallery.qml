import QtQuick
import QtQuick.Controls.Basic
import Tavrimo

// The kit or the theme's samples in the frame of the current size, with an optional dialog above.
Window {
    id: window

    property bool showDialog: false
    property bool showThemeSamples: false
    readonly property url iconsDir: Qt.resolvedUrl("icons/")

    NavigationDescription {
        id: nav
        selectedIndex: 0
        destinations: [
            { icon: window.iconsDir + "tests.svg", label: "Тесты" },
            { icon: window.iconsDir + "profile.svg", label: "Профиль" },
            { icon: window.iconsDir + "tests.svg", label: "Клинические рекомендации и стандарты" }
        ]
    }

    Loader {
        anchors.fill: parent
        sourceComponent: Adaptive.isLargeScreen ? large : small
    }

    Component {
        id: large
        LargeLayoutScaffold {
            id: scaffold
            title: "Кардиология и функциональная диагностика для врачей первичного звена"
            navigation: nav
            streakButton: TvButton { title: "5 дней"; minWidth: 0; color: ThemeAccessor.colors.accent }
            trailing: LargeSearchPill { text: "инфаркт миокарда с подъёмом сегмента ST" }

            Loader {
                id: body
                anchors.fill: parent
                sourceComponent: window.showThemeSamples ? themeSamples : kitShowcase
            }

            Component {
                id: kitShowcase
                Item {
                    KitShowcase {
                        id: kit
                        anchors.fill: parent
                        topInset: scaffold.bodyTopPadding
                        sideInset: scaffold.bodyLeftPadding
                    }

                    LargeScrollbar {
                        flickable: kit
                        headerInset: scaffold.bodyTopPadding
                    }
                }
            }

            Component {
                id: themeSamples
                Item {
                    ThemeSamples {
                        id: theme
                        anchors.fill: parent
                        topInset: scaffold.bodyTopPadding
                        sideInset: scaffold.bodyLeftPadding
                    }

                    LargeScrollbar {
                        flickable: theme
                        headerInset: scaffold.bodyTopPadding
                    }
                }
            }
        }
    }

    Component {
        id: small
        NativeScaffold {
            titleView: TransparentTextField { hint: "Поиск по вопросам курса" }
            navigation: nav
            action: BarIconButton { iconSource: "qrc:/assets/icons/close.svg"; iconColor: "white" }

            KitShowcase {
                anchors.fill: parent
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        visible: window.showDialog
        color: Qt.rgba(0, 0, 0, 0.54)

        MaterialDialog {
            anchors.centerIn: parent
            width: implicitWidth
            height: implicitHeight
            title: "Сбросить прогресс по курсу «Кардиология»?"
            message: "Ответы, ошибки, избранные вопросы и пройденные блоки этого курса будут удалены без "
                     + "возможности восстановления. ".repeat(12)
            image: TintedIcon { iconSource: "qrc:/assets/icons/close.svg"; color: ThemeAccessor.colors.additional.red }
            actions: [
                DialogActionButton { title: "Оставить прогресс как есть" },
                DialogActionButton { title: "Сбросить прогресс курса"; color: ThemeAccessor.colors.text.error }
            ]
        }
    }
}
