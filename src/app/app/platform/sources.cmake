# The platform as the application sees it: folders, boxes, certificates, build configuration, whether
# the web engine can start.
tavrimo_app_sources(
  app_platform.h
  default_app_platform.cpp default_app_platform.h
  path_provider.cpp path_provider.h
  static_config.cpp static_config.h
  trusted_certificates.cpp trusted_certificates.h
  instance_lock.cpp instance_lock.h
  activation_channel.cpp activation_channel.h
  web_engine_sandbox.cpp web_engine_sandbox.h
)
