# The home page's factories and navigation.
tavrimo_app_sources(
  home_assembly.cpp home_assembly.h
  home_assembly_profile.cpp
  home_navigation_impl.cpp home_navigation_impl.h
)
