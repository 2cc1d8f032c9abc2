# Sources of this folder, relative to it.
tavrimo_app_sources(
  app_assembly.cpp app_assembly.h
  app_platform.h
  app_router.cpp app_router.h
  app_routing_back_stack.cpp app_routing_back_stack.h
  app_screen_tracking_observer.cpp app_screen_tracking_observer.h
  app_settings.cpp app_settings.h
  app_starting_cubit.cpp app_starting_cubit.h
  app_startup.cpp app_startup.h
  core_router.h
  core_router_impl.cpp core_router_impl.h
  debug_print.cpp debug_print.h
  instance_lock.cpp instance_lock.h
  default_app_platform.cpp default_app_platform.h
  feature_route_generator.h
  legacy_data_import.cpp legacy_data_import.h
  loading_overlay_controller.cpp loading_overlay_controller.h
  my_app.cpp my_app.h
  page_factory_registry.cpp page_factory_registry.h
  path_provider.cpp path_provider.h
  qml_views.cpp qml_views.h
  route_generator.cpp route_generator.h
  set_once.h
  splash_manager.cpp splash_manager.h
  startup_problem.cpp startup_problem.h
  static_config.cpp static_config.h
  trusted_certificates.cpp trusted_certificates.h
  QML StartupErrorView.qml StartRoutePage.qml
)
