# Sources of this folder, relative to it.
tavrimo_app_sources(
  courses_navigation.h
  course_search.cpp course_search.h
  sections_list_state.h
  sections_list_cubit.cpp sections_list_cubit.h
  courses_list_cubit.cpp courses_list_cubit.h
  course_downloading_cubit.cpp course_downloading_cubit.h
  QML
    CatalogueMessage.qml
    CellGroup.qml
    CourseCell.qml
    CoursesListBody.qml
    CoursesListPage.qml
    CourseDownloadingPage.qml
    SearchFieldWithClose.qml
    SectionsListBody.qml
    SectionsListPage.qml
)
