import QtQuick
import Tavrimo.Courses
import Tavrimo.Kit

// The home page on small screens: the tabs above a bottom bar; each tab brings its own app bar.
NativeScaffold {
    id: root

    required property HomePage home

    navigation: NavigationDescription {
        destinations: root.home.destinations
        selectedIndex: root.home.bloc.currentIndex
        onDestinationSelected: index => root.home.bloc.selectTabAt(index)
    }

    HomeTabs {
        anchors.fill: parent
        home: root.home
    }
}
