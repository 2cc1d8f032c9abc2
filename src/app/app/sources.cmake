# Sources of this folder, relative to it.
tavrimo_app_sources(
  app_settings.cpp app_settings.h
)
