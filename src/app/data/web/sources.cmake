# Sources of this folder, relative to it.
tavrimo_app_sources(
  app_settings.cpp app_settings.h
  bounded_reply.cpp bounded_reply.h
  delete_later.h
  reply_finished.h
  network.cpp network.h
  trusted_roots.cpp trusted_roots.h
  url_provider.cpp url_provider.h
  url_segment.cpp url_segment.h
  web_service.cpp web_service.h
  web_service_errors.h
)
