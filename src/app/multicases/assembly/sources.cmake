# The clinical case screens' assembly, navigation and route table.
tavrimo_app_sources(
  multi_cases_assembly.cpp multi_cases_assembly.h
  multi_cases_navigation_impl.cpp multi_cases_navigation_impl.h
  multi_cases_route_names.h
  multi_cases_routes.cpp multi_cases_routes.h
)
