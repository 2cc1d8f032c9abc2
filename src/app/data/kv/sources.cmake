# Sources of this folder, relative to it.
tavrimo_app_sources(
  key_value_box.h
  key_value_store_error.h
  record_adapter.h
  record_adapter_registry.cpp record_adapter_registry.h
  value_codec.cpp value_codec.h
  box_file.cpp box_file.h
  file_key_value_box.cpp file_key_value_box.h
  typed_key_value_box.h
  key_value_store.cpp key_value_store.h
  hive_utils.cpp hive_utils.h
  watch_key.cpp watch_key.h
)
