# The quiz engine's current quiz, its use cases and its pages.
tavrimo_app_sources(
  quiz_assembly.cpp quiz_assembly.h
  quiz_screen_page.cpp quiz_screen_page.h
  result_pages.cpp result_pages.h
  quiz_engine_assembly.cpp quiz_engine_assembly.h
  quiz_routes.cpp quiz_routes.h
)
