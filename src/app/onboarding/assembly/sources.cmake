# The onboarding page.
tavrimo_app_sources(
  on_boarding_assembly.cpp on_boarding_assembly.h
  on_boarding_routes.cpp on_boarding_routes.h
)
