# Sources of this folder, relative to it.
tavrimo_app_sources(
  repositories/box_values.cpp repositories/box_values.h
  repositories/hive_sync_state_repository.cpp repositories/hive_sync_state_repository.h
  repositories/user_settings_repository_impl.cpp repositories/user_settings_repository_impl.h
)
