# Sources of this folder, relative to it.
tavrimo_app_sources(
  practice_file_storage_impl.cpp practice_file_storage_impl.h
)
