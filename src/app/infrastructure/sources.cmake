# Sources of this folder, relative to it.
tavrimo_app_sources(
  network_availability_impl.cpp network_availability_impl.h
  network_probe.h
  shared_preferences.cpp shared_preferences.h
  stream_sync_trigger.cpp stream_sync_trigger.h
)
