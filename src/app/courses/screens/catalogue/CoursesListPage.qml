pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Courses
import Tavrimo.Kit

// The courses of one catalogue section that are not installed here.
Item {
    id: page

    required property CoursesListCubit cubit
    property bool isOddSection: false

    BoundLoader {
        anchors.fill: parent
        sourceComponent: Adaptive.isLargeScreen ? largeLayout : mobileLayout
    }

    Component {
        id: largeLayout

        LargeLayoutScaffold {
            id: scaffold

            title: page.cubit.kind === "data" ? page.cubit.title : " "
            trailing: page.cubit.searchOpen ? searchPill : searchButton

            CoursesListBody {
                anchors.fill: parent
                cubit: page.cubit
                isOddSection: page.isOddSection
                topInset: scaffold.bodyTopPadding
            }
        }
    }

    Component {
        id: mobileLayout

        NativeScaffold {
            titleView: page.cubit.searchOpen ? searchField : null
            trailing: page.cubit.searchOpen ? null : searchButton

            CoursesListBody {
                anchors.fill: parent
                cubit: page.cubit
                isOddSection: page.isOddSection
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
            onClicked: page.cubit.onOpenSearchTapped()
        }
    }

    Component {
        id: searchPill

        LargeSearchPill {
            objectName: "searchPill"
            Component.onCompleted: field.forceActiveFocus()
            onEdited: text => page.cubit.onSearchTextChanged(text)
            onCleared: page.cubit.emitDefaultDataState()
            // Escape closes the search before it would leave the page.
            Keys.onShortcutOverride: event => event.accepted = event.key === Qt.Key_Escape
            Keys.onEscapePressed: page.cubit.emitDefaultDataState()
        }
    }

    Component {
        id: searchField

        SearchFieldWithClose {
            onEdited: text => page.cubit.onSearchTextChanged(text)
            onClosed: page.cubit.emitDefaultDataState()
        }
    }
}
