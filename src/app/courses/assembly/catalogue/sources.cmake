# The catalogue, the course download and update pages and the course dialogs.
tavrimo_app_sources(
  courses_assembly.cpp courses_assembly.h
  courses_navigation_impl.cpp courses_navigation_impl.h
  courses_routes.cpp courses_routes.h
)
