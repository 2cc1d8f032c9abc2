# The profile tab and its dialogs.
tavrimo_app_sources(
  profile_assembly.cpp profile_assembly.h
  profile_navigation_impl.cpp profile_navigation_impl.h
)
