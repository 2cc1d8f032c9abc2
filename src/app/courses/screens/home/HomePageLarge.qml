pragma ComponentBehavior: Bound

import QtQuick
import Tavrimo.Courses
import Tavrimo.Kit

// The home page on large screens: the tabs beside a sidebar.
LargeLayoutScaffold {
    id: root

    required property HomePage home

    navigation: NavigationDescription {
        destinations: root.home.destinations
        selectedIndex: root.home.bloc.currentIndex
        onDestinationSelected: index => root.home.bloc.selectTabAt(index)
    }

    streakButton: home.streakButton ? streakButtonPart : null

    Component {
        id: streakButtonPart
        GivenPart {
            part: root.home.streakButton
        }
    }

    HomeTabs {
        anchors.fill: parent
        home: root.home
    }
}
