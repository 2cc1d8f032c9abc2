# Sources of this folder, relative to it.
tavrimo_app_sources(
  app_assembly.cpp app_assembly.h
  app_platform.h
  app_settings.cpp app_settings.h
  app_starting_cubit.cpp app_starting_cubit.h
  app_startup.cpp app_startup.h
  debug_print.cpp debug_print.h
  default_app_platform.cpp default_app_platform.h
  legacy_data_import.cpp legacy_data_import.h
  my_app.cpp my_app.h
  path_provider.cpp path_provider.h
  qml_views.cpp qml_views.h
  set_once.h
  splash_manager.cpp splash_manager.h
  static_config.cpp static_config.h
  trusted_certificates.cpp trusted_certificates.h
  QML StartupErrorView.qml
)
