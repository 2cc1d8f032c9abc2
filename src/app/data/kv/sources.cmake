# Sources of this folder, relative to it.
tavrimo_app_sources(
  key_value_box.h
  in_memory_key_value_box.cpp in_memory_key_value_box.h
)
