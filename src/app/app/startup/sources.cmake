# Start-up: the composition root (the features wired over the services), the start sequence and the first views.
tavrimo_app_sources(
  app_features.cpp app_features.h
  feature_openers.cpp feature_openers.h
  app_route_tables.cpp app_route_tables.h
  app_starting_cubit.cpp app_starting_cubit.h
  app_startup.cpp app_startup.h
  later_start.cpp later_start.h
  my_app.cpp my_app.h
  qml_views.cpp qml_views.h
  session_end_on_quit.cpp session_end_on_quit.h
  splash_manager.cpp splash_manager.h
  startup_problem.cpp startup_problem.h
  QML StartupErrorView.qml StartRoutePage.qml
)
