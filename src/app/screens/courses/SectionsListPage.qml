import QtQuick
import Tavrimo

// The specialty catalogue "/courses": its layout follows the large-layout rule on every build.
Item {
    id: page

    required property SectionsListCubit cubit

    Loader {
        anchors.fill: parent
        sourceComponent: Adaptive.isLargeScreen ? largeLayout : mobileLayout
    }

    Component {
        id: largeLayout

        LargeLayoutScaffold {
            id: scaffold

            title: "Направления"
            trailing: page.cubit.searchOpen ? searchPill : searchButton // qmllint disable unqualified

            SectionsListBody {
                anchors.fill: parent
                cubit: page.cubit // qmllint disable unqualified
                topInset: scaffold.bodyTopPadding
            }
        }
    }

    Component {
        id: mobileLayout

        NativeScaffold {
            title: page.cubit.searchOpen ? "" : "Направления" // qmllint disable unqualified
            titleView: page.cubit.searchOpen ? searchField : null // qmllint disable unqualified
            trailing: page.cubit.searchOpen ? null : searchButton // qmllint disable unqualified

            SectionsListBody {
                anchors.fill: parent
                cubit: page.cubit // qmllint disable unqualified
            }
        }
    }

    Component {
        id: searchButton

        BarIconButton {
            objectName: "searchButton"
            iconSource: "qrc:/assets/icons/search.svg"
            accessibleName: "Поиск"
            onClicked: page.cubit.onSearchBarButtonTapped() // qmllint disable unqualified
        }
    }

    Component {
        id: searchPill

        LargeSearchPill {
            objectName: "searchPill"
            // Opened by the search button: the typing goes on here.
            Component.onCompleted: field.forceActiveFocus()
            onEdited: text => page.cubit.onSearchingTextChanged(text)
            onCleared: page.cubit.onSearchBarClosed() // qmllint disable unqualified
            // Escape closes the search before it would leave the page.
            Keys.onShortcutOverride: event => event.accepted = event.key === Qt.Key_Escape
            Keys.onEscapePressed: page.cubit.onSearchBarClosed() // qmllint disable unqualified
        }
    }

    Component {
        id: searchField

        SearchFieldWithClose {
            onEdited: text => page.cubit.onSearchingTextChanged(text)
            onClosed: page.cubit.onSearchBarClosed() // qmllint disable unqualified
        }
    }
}
