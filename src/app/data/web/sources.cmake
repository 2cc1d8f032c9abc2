# Sources of this folder, relative to it.
tavrimo_app_sources(
  app_settings.cpp app_settings.h
  bounded_reply.cpp bounded_reply.h
  default_tls_configuration.cpp default_tls_configuration.h
  delete_later.h
  download_failure.cpp download_failure.h
  network.cpp network.h
  url_provider.cpp url_provider.h
  url_segment.cpp url_segment.h
  web_service.cpp web_service.h
  web_service_errors.h
)
