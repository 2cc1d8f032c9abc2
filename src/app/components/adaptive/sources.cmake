tavrimo_app_sources(
  adaptive.cpp adaptive.h
  QML
    NavigationDescription.qml
    DefaultCloseButton.qml
    GivenPart.qml
    LargeLayoutScaffold.qml
    LargeScreenHeader.qml
    LargeLayoutSidebar.qml
    SidebarItem.qml
    LargeScrollbar.qml
    LargeSearchPill.qml
    NativeScaffold.qml
    BottomNavigationBar.qml
)
