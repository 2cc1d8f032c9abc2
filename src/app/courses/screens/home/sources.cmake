# Sources of this folder, relative to it.
tavrimo_app_sources(
  home_navigation.h
  home_tab.cpp home_tab.h
  home_tabs.cpp home_tabs.h
  home_page_state.h
  home_page_bloc.cpp home_page_bloc.h
  home_page.cpp home_page.h
  load_available_pages_interactor.cpp load_available_pages_interactor.h
  on_app_ready_trigger_cubit.cpp on_app_ready_trigger_cubit.h
  quiz_mode.cpp quiz_mode.h
  modes_list_cubit.cpp modes_list_cubit.h
  QML
    ExamHeadingRow.qml
    HomePageView.qml
    HomePageLarge.qml
    HomePageMobile.qml
    HomeTabs.qml
    HomeTabContent.qml
    ModeCell.qml
    ModesGrid.qml
    ModesListPage.qml
    ModesListPageLarge.qml
    ModesListPageMobile.qml
    ModesSectionHeading.qml
)
