pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Courses
import Tavrimo.Kit

// The specialty catalogue "/courses": its layout follows the large-layout rule on every build.
Item {
    id: page

    required property SectionsListCubit cubit

    BoundLoader {
        anchors.fill: parent
        sourceComponent: Adaptive.isLargeScreen ? largeLayout : mobileLayout
    }

    Component {
        id: largeLayout

        LargeLayoutScaffold {
            id: scaffold

            title: "Направления"
            trailing: page.cubit.searchOpen ? searchPill : searchButton

            SectionsListBody {
                anchors.fill: parent
                cubit: page.cubit
                topInset: scaffold.bodyTopPadding
            }
        }
    }

    Component {
        id: mobileLayout

        NativeScaffold {
            title: page.cubit.searchOpen ? "" : "Направления"
            titleView: page.cubit.searchOpen ? searchField : null
            trailing: page.cubit.searchOpen ? null : searchButton

            SectionsListBody {
                anchors.fill: parent
                cubit: page.cubit
            }
        }
    }

    Component {
        id: searchButton

        BarIconButton {
            objectName: "searchButton"
            iconSource: "qrc:/assets/icons/search.svg"
            accessibleName: "Поиск"
            onClicked: page.cubit.onSearchBarButtonTapped()
        }
    }

    Component {
        id: searchPill

        LargeSearchPill {
            objectName: "searchPill"
            // Opened by the search button: the typing goes on here.
            Component.onCompleted: field.forceActiveFocus()
            onEdited: text => page.cubit.onSearchingTextChanged(text)
            onCleared: page.cubit.onSearchBarClosed()
            // Escape closes the search before it would leave the page.
            Keys.onShortcutOverride: event => event.accepted = event.key === Qt.Key_Escape
            Keys.onEscapePressed: page.cubit.onSearchBarClosed()
        }
    }

    Component {
        id: searchField

        SearchFieldWithClose {
            onEdited: text => page.cubit.onSearchingTextChanged(text)
            onClosed: page.cubit.onSearchBarClosed()
        }
    }
}
