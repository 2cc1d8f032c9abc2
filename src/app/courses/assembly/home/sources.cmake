# The home page: its shell, its Modes tab and its navigation.
tavrimo_app_sources(
  home_assembly.cpp home_assembly.h
  home_navigation_impl.cpp home_navigation_impl.h
)
