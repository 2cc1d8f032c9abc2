import QtQuick
import Tavrimo

// The courses of one catalogue section that are not installed here.
Item {
    id: page

    required property CoursesListCubit cubit
    property bool isOddSection: false

    Loader {
        anchors.fill: parent
        sourceComponent: Adaptive.isLargeScreen ? largeLayout : mobileLayout
    }

    Component {
        id: largeLayout

        LargeLayoutScaffold {
            id: scaffold

            title: page.cubit.kind === "data" ? page.cubit.title : " " // qmllint disable unqualified
            trailing: page.cubit.searchOpen ? searchPill : searchButton // qmllint disable unqualified

            CoursesListBody {
                anchors.fill: parent
                cubit: page.cubit // qmllint disable unqualified
                isOddSection: page.isOddSection // qmllint disable unqualified
                topInset: scaffold.bodyTopPadding
            }
        }
    }

    Component {
        id: mobileLayout

        NativeScaffold {
            titleView: page.cubit.searchOpen ? searchField : null // qmllint disable unqualified
            trailing: page.cubit.searchOpen ? null : searchButton // qmllint disable unqualified

            CoursesListBody {
                anchors.fill: parent
                cubit: page.cubit // qmllint disable unqualified
                isOddSection: page.isOddSection // qmllint disable unqualified
                showsHeading: true
            }
        }
    }

    Component {
        id: searchButton

        BarIconButton {
            objectName: "searchButton"
            iconSource: "qrc:/assets/icons/search.svg"
            accessibleName: "Поиск"
            onClicked: page.cubit.onOpenSearchTapped() // qmllint disable unqualified
        }
    }

    Component {
        id: searchPill

        LargeSearchPill {
            objectName: "searchPill"
            Component.onCompleted: field.forceActiveFocus()
            onEdited: text => page.cubit.onSearchTextChanged(text)
            onCleared: page.cubit.emitDefaultDataState() // qmllint disable unqualified
            // Escape closes the search before it would leave the page.
            Keys.onShortcutOverride: event => event.accepted = event.key === Qt.Key_Escape
            Keys.onEscapePressed: page.cubit.emitDefaultDataState() // qmllint disable unqualified
        }
    }

    Component {
        id: searchField

        SearchFieldWithClose {
            onEdited: text => page.cubit.onSearchTextChanged(text)
            onClosed: page.cubit.emitDefaultDataState() // qmllint disable unqualified
        }
    }
}
