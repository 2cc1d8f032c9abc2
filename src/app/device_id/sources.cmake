# Sources of this folder, relative to it.
tavrimo_app_sources(
  device_id_plugin.h
  fallback_device_id_plugin.cpp fallback_device_id_plugin.h
)
