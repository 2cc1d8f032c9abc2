# Sources of this folder, relative to it.
tavrimo_app_sources(
  push_notifications_plugin.cpp push_notifications_plugin.h
  push_notifications_types.cpp push_notifications_types.h
)
