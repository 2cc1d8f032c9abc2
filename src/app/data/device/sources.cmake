# Sources of this folder, relative to it.
tavrimo_app_sources(
  app_info_provider.h
  app_info_provider_impl.cpp app_info_provider_impl.h
  auth_token_provider.h
  auth_token_provider_impl.cpp auth_token_provider_impl.h
  device_id_provider_impl.cpp device_id_provider_impl.h
  device_info_provider_impl.cpp device_info_provider_impl.h
  device_push_token_info_storage_impl.h
  external_link_opener.h
  external_link_opener_impl.cpp external_link_opener_impl.h
  file_revealer.h
  file_revealer_impl.cpp file_revealer_impl.h
  token_entry.cpp token_entry.h
)
