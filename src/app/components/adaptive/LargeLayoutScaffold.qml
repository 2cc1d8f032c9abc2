import QtQuick
import Tavrimo.Kit

// The frame of large pages: an optional sidebar and a floating header that the body scrolls under.
// The body reads bodyTopPadding, bodyLeftPadding and bodyRightPadding to start below and beside it.
Rectangle {
    id: root

    property string title
    property NavigationDescription navigation
    property Component action
    property Component leading
    property Component trailing
    property Component headerBottom
    property Component streakButton
    // The header with its close or back button, also without a title.
    property bool headerWithoutTitle: false
    default property alias body: bodyHolder.data

    readonly property bool isLargeLayoutScaffold: true
    // A scaffold inside another one takes the outer one's margins instead of adding its own.
    property var enclosingScaffold: null
    readonly property real bodyLeftPadding: enclosingScaffold ? enclosingScaffold.bodyLeftPadding : 32
    readonly property real bodyRightPadding: enclosingScaffold ? enclosingScaffold.bodyRightPadding : 32
    readonly property bool showsHeader: title !== "" || headerBottom !== null || headerWithoutTitle
    readonly property real bodyTopPadding: showsHeader ? header.implicitHeight : 0

    color: ThemeAccessor.colors.background.page

    Component.onCompleted: {
        for (let item = parent; item; item = item.parent) {
            if (item.isLargeLayoutScaffold === true) {
                enclosingScaffold = item
                return
            }
        }
    }

    EnclosingRoute {
        id: enclosingRoute
    }

    Component {
        id: defaultCloseButton
        DefaultCloseButton {}
    }

    LargeLayoutSidebar {
        id: sidebar
        visible: root.navigation !== null
        width: visible ? implicitWidth : 0
        height: parent.height
        destinations: root.navigation ? root.navigation.destinations : []
        selectedIndex: root.navigation ? root.navigation.selectedIndex : -1
        streakButton: root.streakButton
        onDestinationSelected: index => root.navigation.destinationSelected(index)
    }

    Item {
        id: contentArea
        x: sidebar.width
        width: parent.width - sidebar.width
        height: parent.height

        // Declared before the body so that Tab reaches it first; drawn above the body.
        LargeScreenHeader {
            id: header
            z: 1
            visible: root.showsHeader
            x: root.bodyLeftPadding
            width: parent.width - root.bodyLeftPadding - root.bodyRightPadding
            height: implicitHeight
            title: root.title
            headerBottom: root.headerBottom
            leading: !enclosingRoute.canPop ? (root.trailing === null ? root.leading : null)
                   : (root.trailing !== null || root.leading === null ? defaultCloseButton : root.leading)
            trailing: root.trailing !== null ? root.trailing : root.action
        }

        Item {
            id: bodyHolder
            anchors.fill: parent
        }
    }
}
