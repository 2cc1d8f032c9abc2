# The Tests tab, the block page and the question search.
tavrimo_app_sources(
  favorites_page.cpp
  question_pages.cpp question_pages.h
  training_assembly.cpp training_assembly.h
  training_navigation_impl.cpp training_navigation_impl.h
  training_routes.cpp training_routes.h
  training_services.h
)
