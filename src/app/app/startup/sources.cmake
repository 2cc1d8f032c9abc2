# Start-up: the composition root, the start sequence and the first views.
tavrimo_app_sources(
  app_assembly.cpp app_assembly.h
  app_starting_cubit.cpp app_starting_cubit.h
  app_startup.cpp app_startup.h
  legacy_data_import.cpp legacy_data_import.h
  my_app.cpp my_app.h
  progress_cleanup_assembly.cpp progress_cleanup_assembly.h
  progress_sync_assembly.cpp progress_sync_assembly.h
  progress_sync_questions.cpp progress_sync_questions.h
  qml_views.cpp qml_views.h
  quiz_engine_assembly.cpp quiz_engine_assembly.h
  set_once.h
  splash_manager.cpp splash_manager.h
  startup_problem.cpp startup_problem.h
  QML StartupErrorView.qml StartRoutePage.qml
)
