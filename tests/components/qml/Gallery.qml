import QtQuick
import QtQuick.Controls.Basic
import Tavrimo

// The kit in the frame of the current size, with an optional dialog above it.
Window {
    id: window

    property bool showDialog: false
    readonly property url iconsDir: Qt.resolvedUrl("icons/")

    NavigationDescription {
        id: nav
        selectedIndex: 0
        destinations: [
            { icon: window.iconsDir + "tests.svg", label: "Тесты" },
            { icon: window.iconsDir + "profile.svg", label: "Профиль" }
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
            title: "Кардиология"
            canPop: true
            navigation: nav
            streakButton: TvButton { title: "5 дней"; minWidth: 0; color: ThemeAccessor.colors.accent }
            trailing: LargeSearchPill { text: "миокард" }

            KitShowcase {
                id: showcase
                anchors.fill: parent
                topInset: scaffold.bodyTopPadding
                sideInset: scaffold.bodyLeftPadding
            }

            LargeScrollbar {
                flickable: showcase
                headerInset: scaffold.bodyTopPadding
            }
        }
    }

    Component {
        id: small
        NativeScaffold {
            title: "Кардиология"
            canPop: true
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
            anchors.fill: parent
            title: "Сбросить прогресс?"
            message: "Ответы и ошибки этого курса будут удалены без возможности восстановления."
            image: TintedIcon { iconSource: "qrc:/assets/icons/close.svg"; color: ThemeAccessor.colors.additional.red }
            actions: [
                DialogActionButton { title: "Отмена" },
                DialogActionButton { title: "Сбросить"; color: ThemeAccessor.colors.text.error }
            ]
        }
    }
}
