# The quiz engine's current quiz, its use cases and its pages.
tavrimo_app_sources(
  quiz_engine_assembly.cpp quiz_engine_assembly.h
  quiz_routes.cpp quiz_routes.h
)
