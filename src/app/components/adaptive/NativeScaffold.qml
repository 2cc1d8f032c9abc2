pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tavrimo.Kit

// The frame of small pages: an app bar with back button and actions, and an optional bottom navigation.
Rectangle {
    id: root

    property string title
    property Component titleView
    property NavigationDescription navigation
    property Component action
    property Component leading
    // The streak button shown before `trailing`, as the streak gives it ({view, properties}); none shows no button.
    property var streakButton: null
    property Component trailing
    default property alias body: bodyHolder.data

    readonly property bool showsAppBar: title !== "" || titleView !== null
    readonly property bool showsStreakButton: !!streakButton
    readonly property bool usesDefaultLeading: showsStreakButton || trailing !== null || leading === null

    color: ThemeAccessor.colors.background.page

    EnclosingRoute {
        id: enclosingRoute
    }

    Component {
        id: defaultCloseButton
        DefaultCloseButton {}
    }

    Component {
        id: streakButtonPart
        GivenPart {
            part: root.streakButton
        }
    }

    Component {
        id: titleText
        TvText {
            text: root.title
            textStyle: ThemeAccessor.textStyles.style5
            color: ThemeAccessor.colors.text.onPrimary
            elide: Text.ElideRight
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 56
            visible: root.showsAppBar
            color: ThemeAccessor.colors.appBar

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 4
                anchors.rightMargin: 4
                spacing: 0

                BoundLoader {
                    id: leadingLoader
                    sourceComponent: root.usesDefaultLeading ? (enclosingRoute.canPop ? defaultCloseButton : null) : root.leading
                }

                BoundLoader {
                    Layout.fillWidth: true
                    Layout.leftMargin: leadingLoader.item === null ? 12 : 4
                    sourceComponent: root.titleView !== null ? root.titleView : titleText
                }

                // An action that goes (nothing left to delete) leaves the keyboard on the bar.
                BoundLoader {
                    passesKeyboardOn: true
                    sourceComponent: !root.showsStreakButton && root.trailing === null ? root.action
                                         : root.showsStreakButton ? streakButtonPart : null
                }

                BoundLoader {
                    passesKeyboardOn: true
                    sourceComponent: root.trailing
                }
            }
        }

        Item {
            id: bodyHolder
            Layout.fillWidth: true
            Layout.fillHeight: true
        }

        BottomNavigationBar {
            Layout.fillWidth: true
            visible: root.navigation !== null
            destinations: root.navigation ? root.navigation.destinations : []
            selectedIndex: root.navigation ? root.navigation.selectedIndex : -1
            onDestinationSelected: index => root.navigation.destinationSelected(index)
        }
    }
}
